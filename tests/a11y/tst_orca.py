#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca says about the window, from its debug log.

Orca runs headless against the unmodified program (a11yrig): no speech
server is reached, and Orca logs each utterance it would send to one as a
"SPEECH OUTPUT" line, which the test reads as Orca writes it.

  parameters   each of the eight parameters, given the focus, is spoken
               with its label
  connect      after Connect against the emulator, "Connect servo
               success!" is spoken once, with the focus left where it was
  firstvisit   each stop of a Tab cycle on Information and Settings is
               spoken with its name, on the first visit too; no stop says
               "Text unselected." and no entry into a page "layered pane"
  values       the port box and Soft Start say their value on focus, and
               Soft Start its new value after Down and Up
  pages        Ctrl+Tab and Ctrl+Shift+Tab from a bottom button speak the
               new page's name
  testposition a test width sent says the width and the angle; the gauge,
               reached by Tab, says its name and angle
  log          the caret moves through the log pane by keyboard, and Orca
               reads the line it reaches
  upgrade      a firmware file loaded through the dialog says its name and
               size; the end of the card's upgrade says that the servo is
               disconnected

With --late, Orca starts after the program, which runs as on a desktop
(no bridge forced on): Qt brings its bridge up when Orca asks for it.

tst_orca.py --program P --emulator E --source-dir S [--language de] [--late]
"""

import argparse
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import a11yrig  # noqa: E402
import tst_atspi  # noqa: E402
from tst_atspi import Failure, expect, plain  # noqa: E402

# The window's own texts beside its messages, as the tests' copy.
TEST_POSITION = "%1 µs, %2 degrees"
FIRMWARE_LOADED = "Firmware file %1 loaded, %2 bytes."
SERVO_DISCONNECTED = "The upgrade is over: the servo is disconnected."
UPGRADE_SUCCESS = "<span style=' color:#0080ff;'>Upgrade LCD card success!</span><br/>"


class OrcaTest(tst_atspi.AtspiTest):
    def __init__(self, rig, texts):
        super().__init__(rig, texts)
        self.at.pump_until("Orca to speak the window", lambda: any("Quillomar" in s for s in rig.orca_speech()),
                           timeout=20)

    def settle(self, seconds=0.6):
        self.at.pump(seconds)

    def said_since(self, mark):
        return self.rig.orca_speech()[mark:]

    def focus_field(self, field):
        """Gives a field the focus: by AT-SPI where Qt takes it (not for a
        combo box), else by Tab."""
        focused = lambda: self.at.has_state(field, self.at.pyatspi.STATE_FOCUSED)  # noqa: E731
        field.queryComponent().grabFocus()
        try:
            self.at.pump_until("the focus", focused, timeout=1)
            return
        except a11yrig.RigError:
            pass
        for _ in range(60):
            self.keys.press("Tab")
            self.at.pump(0.1)
            if focused():
                return
        raise Failure("neither AT-SPI nor Tab gives the focus to " + self.at.describe(field))

    def test_parameters(self):
        pairs = self.parameter_fields()
        expect(len(pairs) == 8, "expected the 8 parameter fields on Settings, found %d" % len(pairs))
        unspoken = []
        for field, label in sorted(pairs, key=lambda p: (self.at.extents(p[0])[0], self.at.extents(p[0])[1])):
            mark = len(self.rig.orca_speech())
            self.focus_field(field)
            try:
                self.at.pump_until("Orca to speak", lambda: self.said_since(mark), timeout=5)
            except a11yrig.RigError:
                pass
            self.settle(0.3)
            said = self.said_since(mark)
            # What it said on the last Tab, when Tab brought the focus there.
            echoes = [i for i, s in enumerate(said) if s.strip() == "tab"]
            said = said[echoes[-1] + 1:] if echoes else said
            if not any(label.name.strip() in s for s in said):
                unspoken.append("%s: said %s" % (label.name.strip(), said))
        expect(not unspoken, "parameters spoken without their label:\n  " + "\n  ".join(unspoken))

    # -- helpers of the checks below ----------------------------------------

    def wait_said(self, mark, text, timeout=10):
        self.at.pump_until("Orca to say %r" % text, lambda: any(text in s for s in self.said_since(mark)),
                           timeout=timeout)

    def after_keys(self, key, settle=0.8):
        """What Orca says after a key, from its echo of the key on."""
        mark = len(self.rig.orca_speech())
        self.keys.press(key)
        self.at.pump_until("Orca to speak after " + key, lambda: self.said_since(mark), timeout=5)
        self.settle(settle)
        return self.said_since(mark)

    def button(self, name):
        pyatspi = self.at.pyatspi
        return self.program.find("%r button" % name, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                 and self.at.shown(o) and o.name.strip() == name)

    def grab(self, obj):
        obj.queryComponent().grabFocus()
        self.at.pump_until("the focus on " + self.at.describe(obj),
                           lambda: self.at.has_state(obj, self.at.pyatspi.STATE_FOCUSED), timeout=3)
        self.settle()

    def ensure_connected(self):
        pyatspi = self.at.pyatspi
        buttons = self.program.find_all(lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                        and o.name.strip() == self.tr("Connect"))
        if not buttons:
            return
        mark = len(self.rig.orca_speech())
        self.program.press(buttons[0])
        self.wait_said(mark, plain(self.tr(tst_atspi.CONNECT_SUCCESS)), timeout=15)
        self.settle()

    # -- the checks ---------------------------------------------------------

    def test_firstvisit(self):
        pyatspi = self.at.pyatspi
        wrong = []
        for page in (2, 0):
            self.program.show_page(page)
            first = None
            for _ in range(40):
                said = self.after_keys("Tab")
                stop = self.program.focus_events()[-1]
                if stop == first:
                    break
                first = first or stop
                heard = " ".join(said)
                if "unselected" in heard or "layered pane" in heard:
                    wrong.append("%s: said %s" % (self.at.describe(stop), said))
                if stop.getRole() in (pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_PAGE_TAB):
                    continue
                names = [n for n in (stop.name.strip(), self.at.spoken_name(stop)) if n]
                if not any(name in heard for name in names):
                    wrong.append("%s %s: said %s" % (self.at.describe(stop), names, said))
            else:
                raise Failure("Tab did not come round on page %d" % page)
        expect(not wrong, "stops not named when Tab reaches them:\n  " + "\n  ".join(wrong))

    def test_values(self):
        pyatspi = self.at.pyatspi
        self.program.show_page(0)
        soft_start = [f for f, label in self.parameter_fields() if label.name.strip() == self.tr("Soft Start")]
        expect(len(soft_start) == 1, "no Soft Start box")
        box = soft_start[0]
        port = self.program.find("port box", lambda o: o.getRole() == pyatspi.ROLE_COMBO_BOX
                                 and self.at.page_of(o) is None)
        for field, value in ((port, self.rig.port), (box, self.tr("OFF"))):
            mark = len(self.rig.orca_speech())
            self.focus_field(field)
            self.wait_said(mark, value, timeout=5)
        for key, value in (("Down", self.tr("ON")), ("Up", self.tr("OFF"))):
            said = self.after_keys(key)
            expect(any(value in s for s in said), "after %s Orca said %s, not %r" % (key, said, value))

    def test_pages(self):
        tabs = self.program.page_tabs()
        self.program.show_page(0)
        self.grab(self.button(self.tr("Download Data")))
        for key, page in (("Control_L+Tab", 1), ("Control_L+Tab", 2), ("Control_L+Shift_L+Tab", 1)):
            wanted = tabs[page].name.strip()
            mark = len(self.rig.orca_speech())
            self.keys.press(key)
            try:
                self.wait_said(mark, wanted, timeout=5)
            except a11yrig.RigError:
                raise Failure("after %s Orca said %s, not %r" % (key, self.said_since(mark), wanted))

    def test_testposition(self):
        self.ensure_connected()
        self.program.show_page(1)
        gauge = self.program.find("gauge", lambda o: o.name.strip() == self.tr(tst_atspi.GAUGE_NAME))
        for band, width, angle in (("Broad Band", 1500, 0), ("Narrow Band", 500, -60)):
            name = "%s %dus" % (self.tr(band), width)
            self.grab(self.button(name))
            said = self.after_keys("space")
            wanted = self.tr(TEST_POSITION).replace("%1", str(width)).replace("%2", str(angle))
            expect(any(wanted in s for s in said), "after %s Orca said %s, not %r" % (name, said, wanted))
        mark = len(self.rig.orca_speech())
        self.grab(gauge)
        self.wait_said(mark, self.tr(tst_atspi.GAUGE_NAME), timeout=5)
        said = " ".join(self.said_since(mark))
        expect("-60" in said, "the gauge said %r, not its angle -60" % said)

    def test_log(self):
        self.ensure_connected()
        pane = self.program.find("log pane", lambda o: o.name.strip() == self.tr("Messages"))
        text = pane.queryText()
        lines = [line for line in text.getText(0, text.characterCount).splitlines() if line.strip()]
        expect(len(lines) >= 2, "the log holds %s" % lines)
        self.grab(pane)
        expect(text.caretOffset == 0, "the caret starts at %d" % text.caretOffset)
        said = self.after_keys("Down")
        expect(text.caretOffset > 0, "Down left the caret at %d" % text.caretOffset)
        expect(any(lines[1].strip() in s for s in said), "after Down Orca said %s, not %r" % (said, lines[1]))
        offset = text.caretOffset
        self.after_keys("End")
        expect(text.caretOffset > offset, "End left the caret at %d" % text.caretOffset)

    def test_upgrade(self):
        pyatspi = self.at.pyatspi
        self.ensure_connected()
        folder = os.path.join("/tmp", "quillomar-firmware-%d" % os.getpid())
        os.makedirs(folder, exist_ok=True)
        try:
            path = os.path.join(folder, "Quillomar.bin")
            with open(path, "wb") as image:
                image.write(bytes(range(64)))
            self.program.show_page(2)
            self.grab(self.button(self.tr("Load firmware")))
            self.keys.press("space")
            # The dialog is a window of its own.
            field = self.at.pump_until("the file dialog's name field", lambda: self.program.find_all(
                lambda o: o.getRole() == pyatspi.ROLE_TEXT and self.at.has_state(o, pyatspi.STATE_FOCUSED),
                root=self.program.app), timeout=10)[0]
            field.queryEditableText().setTextContents(path)
            self.settle(0.3)
            mark = len(self.rig.orca_speech())
            self.keys.press("Return")
            self.wait_said(mark, self.tr(FIRMWARE_LOADED).replace("%1", "Quillomar.bin").replace("%2", "64"),
                           timeout=10)
            # No window manager gives the window the focus back.
            self.keys.focus("Quillomar")
            self.settle()
            self.grab(self.button(self.tr(" LCD Upgrade").strip()))
            mark = len(self.rig.orca_speech())
            self.keys.press("space")
            self.wait_said(mark, plain(self.tr(UPGRADE_SUCCESS)), timeout=30)
            self.wait_said(mark, self.tr(SERVO_DISCONNECTED), timeout=5)
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def test_connect(self):
        pyatspi = self.at.pyatspi
        connect = self.program.find("Connect button", lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                    and o.name.strip() == self.tr("Connect"))
        focused = self.program.focus_events()[-1] if self.program.focus_events() else None
        mark = len(self.rig.orca_speech())
        self.program.press(connect)
        wanted = plain(self.tr(tst_atspi.CONNECT_SUCCESS))
        self.at.pump_until("Orca to say %r" % wanted,
                           lambda: any(wanted in s for s in self.said_since(mark)), timeout=15)
        self.settle(1.0)
        said = self.said_since(mark)
        expect(sum(s.count(wanted) for s in said) == 1, "%r spoken %d times: %s"
               % (wanted, sum(s.count(wanted) for s in said), said))
        if focused is not None:
            expect(self.program.focus_events()[-1] == focused, "the focus moved to "
                   + self.at.describe(self.program.focus_events()[-1]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--emulator", required=True)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--language", default="en")
    parser.add_argument("--late", action="store_true",
                        help="start Orca after the program, which then has no bridge forced on")
    parser.add_argument("checks", nargs="*",
                        help="firstvisit, parameters, values, pages, connect, testposition, log, upgrade")
    args = parser.parse_args()
    checks = args.checks or ["firstvisit", "parameters", "values", "pages", "connect", "testposition", "log",
                             "upgrade"]

    passed, failed = 0, 0
    rig = None
    try:
        with a11yrig.Rig(args.program, args.emulator, language=args.language) as rig:
            if args.late:
                rig.start_program(accessibility_forced=False)
                a11yrig.wait_for("the program's window", lambda: rig.check_alive() or rig.window_shown(), 20)
                rig.start_orca()
            else:
                rig.start_orca()
                rig.start_program()
            os.environ.update(rig.env)
            test = OrcaTest(rig, tst_atspi.texts_of(args))
            passed, failed = tst_atspi.run_checks(test, checks, rig, args.language, prefix="orca ")
            print("Orca said:\n  " + "\n  ".join(rig.orca_speech()))
    except Exception as error:
        if rig is not None and getattr(rig, "orca_lines", None):
            print("Orca's log ends:\n  " + "\n  ".join(rig.orca_lines[-40:]))
        failed = tst_atspi.rig_failed(error, checks, passed, args.language)
    return tst_atspi.verdict(passed, failed)


if __name__ == "__main__":
    sys.exit(main())
