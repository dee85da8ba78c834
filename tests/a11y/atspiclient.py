# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading the program's accessible tree from outside, with pyatspi.

Import it only once the rig's environment is in os.environ: the AT-SPI
client finds the display and the bus from there on first use.
"""

import time
import xml.etree.ElementTree as ElementTree

import pyatspi
from gi.repository import GLib

from a11yrig import RigError


def pump(seconds=0.0):
    """Lets the client's main loop deliver events for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= deadline:
            return
        time.sleep(0.005)


def pump_until(what, predicate, timeout=10.0):
    deadline = time.monotonic() + timeout
    while True:
        pump()
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise RigError("timed out waiting for " + what)
        time.sleep(0.01)


def descendants(obj):
    try:
        children = list(obj)
    except Exception:
        return
    for child in children:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def has_state(obj, state):
    try:
        return obj.getState().contains(state)
    except Exception:
        return False


def shown(obj):
    return has_state(obj, pyatspi.STATE_SHOWING) and has_state(obj, pyatspi.STATE_VISIBLE)


def spoken_name(obj):
    """The name a screen reader gives: the labels it is labelled by, else its own."""
    try:
        for relation in obj.getRelationSet():
            if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
                continue
            labels = [relation.getTarget(i).name.strip() for i in range(relation.getNTargets())]
            labels = [label for label in labels if label]
            if labels:
                return " ".join(labels)
        return (obj.name or "").strip()
    except Exception:
        return ""


def describe(obj):
    try:
        x, y, w, h = extents(obj)
        return "%s %r at %d,%d %dx%d" % (obj.getRoleName(), obj.name, x, y, w, h)
    except Exception:
        return repr(obj)


def extents(obj):
    box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def is_page_stack(obj):
    """The pages of a tab widget: beside its tab bar."""
    try:
        if obj.getRole() == pyatspi.ROLE_LAYERED_PANE:
            return True
        return obj.getRole() != pyatspi.ROLE_PAGE_TAB_LIST and obj.parent is not None and any(
            sibling is not None and sibling.getRole() == pyatspi.ROLE_PAGE_TAB_LIST for sibling in obj.parent)
    except Exception:
        return False


def page_of(obj):
    """The tab page an object lies on, None for the window's own controls."""
    node = obj
    while node is not None:
        parent = node.parent
        if parent is not None and is_page_stack(parent):
            return node
        node = parent
    return None


class Program:
    """The program's application object on the bus and what it sends."""

    EVENTS = ("object:state-changed:focused", "object:state-changed:showing", "object:announcement",
              "object:property-change:accessible-value", "object:value-changed")

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self._record, *self.EVENTS)
        self.app = pump_until("the program on the accessibility bus", self._find_app, timeout=30)
        self.frame = pump_until("the program's window", self._find_frame, timeout=30)

    def _record(self, event):
        try:
            source_name = event.source.name
            source_role = event.source.getRole()
        except Exception:
            source_name, source_role = None, None
        self.events.append((event.type, event.detail1, event.any_data, event.source, source_role, source_name))

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "quillomar":
                return app
        return None

    def _find_frame(self):
        for child in self.app:
            if child is not None and child.getRole() == pyatspi.ROLE_FRAME and child.childCount:
                return child
        return None

    def find_all(self, predicate, root=None):
        return [obj for obj in descendants(root or self.frame) if predicate(obj)]

    def find(self, what, predicate, root=None):
        found = self.find_all(predicate, root)
        if len(found) != 1:
            raise RigError("expected one %s, found %d: %s" % (what, len(found), [describe(o) for o in found]))
        return found[0]

    def press(self, obj):
        action = obj.queryAction()
        for i in range(action.nActions):
            if action.getName(i) in ("Press", "press", "click", "Toggle", "SetFocus"):
                action.doAction(i)
                return
        action.doAction(0)

    def page_tabs(self):
        tabs = self.find("tab bar", lambda o: o.getRole() == pyatspi.ROLE_PAGE_TAB_LIST)
        return [tab for tab in tabs if tab is not None and tab.getRole() == pyatspi.ROLE_PAGE_TAB]

    def show_page(self, index):
        tab = self.page_tabs()[index]
        self.press(tab)
        pump_until("page %d to show" % index, lambda: has_state(tab, pyatspi.STATE_SELECTED) or
                   has_state(tab, pyatspi.STATE_FOCUSED))
        pump(0.2)

    def focusables(self):
        return [o for o in descendants(self.frame) if has_state(o, pyatspi.STATE_FOCUSABLE) and shown(o)
                and o.getRole() != pyatspi.ROLE_LIST_ITEM]

    def messages(self):
        """The texts the program announced: a notification shown, or an announcement."""
        said = []
        for kind, detail1, any_data, _, role, name in self.events:
            if kind.startswith("object:state-changed:showing") and detail1 == 1 \
                    and role in (pyatspi.ROLE_NOTIFICATION, pyatspi.ROLE_ALERT):
                said.append(name)
            elif kind.startswith("object:announcement"):
                said.append(str(any_data))
        return said

    def focus_events(self):
        return [e[3] for e in self.events if e[0].startswith("object:state-changed:focused") and e[1] == 1]


def translations(ts_file):
    """The MainWindow texts of a .ts file: source to translation."""
    table = {}
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if source is None or translation is None or translation.get("type") in ("obsolete", "vanished"):
                continue
            text = translation.text or ""
            table.setdefault(source, text if text else source)
    return table
