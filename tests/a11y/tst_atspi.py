#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window's accessible tree, read from outside through AT-SPI.

The unmodified program runs on a private display and session bus with
at-spi2-core's registry (a11yrig); this test reads its tree and events with
pyatspi, as a screen reader does, and presses keys through XTest:

  names        every control that takes focus, on each page, has a name
  parameters   the eight parameters are named by the labels beside them
  taborder     Tab visits each page's controls once a cycle, in screen
               order, never on a nameless object; Shift+Tab goes back
  messages     Connect against the emulator: the message reaches the bus as
               an announcement holding its plain text, once
  gauge        the gauge's value follows a pulse, with a value event
  hidden       no object reported as showing holds a text of the hidden
               model list

tst_atspi.py --program P --emulator E --source-dir S [--language de]
"""

import argparse
import html
import os
import re
import sys
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import a11yrig  # noqa: E402
import xdisplay  # noqa: E402

PARAMETERS = ["Max Power", "Turn Boost", "Dead Band", "Response Level", "Max Torque", "Turn Brake",
              "Center Adjustment", "Soft Start"]
CONNECT_SUCCESS = "<span style='color:#0080ff'>Connect servo success!</span> <br/>"
GAUGE_NAME = "Commanded angle"
# The items of the list the window never shows.
HIDDEN_LIST = ["KRV-A07", "H7021N4", "RQ-71TN", "RQ-72TN", "RQ-73TN"]


def plain(fragment):
    return " ".join(html.unescape(re.sub(r"<[^>]*>", " ", fragment)).split())


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


class AtspiTest:
    def __init__(self, rig, texts):
        import atspiclient
        self.at = atspiclient
        self.rig = rig
        self.texts = texts
        self.keys = xdisplay.Display(rig.env["DISPLAY"])
        self.program = atspiclient.Program()
        self.keys.focus("Quillomar")
        atspiclient.pump_until("the window to take the focus",
                               lambda: atspiclient.has_state(self.program.frame, atspiclient.pyatspi.STATE_ACTIVE))

    def tr(self, source):
        return self.texts.get(source, source)

    # -- names ------------------------------------------------------------

    def test_names(self):
        nameless = []
        for page in range(len(self.program.page_tabs())):
            self.program.show_page(page)
            nameless += ["page %d: %s" % (page, self.at.describe(o)) for o in self.program.focusables()
                         if not self.at.spoken_name(o)]
        expect(not nameless, "focusable objects without a name:\n  " + "\n  ".join(nameless))

    def parameter_fields(self):
        pyatspi = self.at.pyatspi
        self.program.show_page(0)
        fields = [o for o in self.program.focusables() if self.at.page_of(o) is not None
                  and o.getRole() in (pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_COMBO_BOX)]
        labels = [o for o in self.program.find_all(lambda o: o.getRole() == pyatspi.ROLE_LABEL and self.at.shown(o))
                  if self.at.page_of(o) is not None]
        pairs = []
        for field in fields:
            fx, fy, fw, fh = self.at.extents(field)
            beside = []
            for label in labels:
                lx, ly, lw, lh = self.at.extents(label)
                if fy <= ly + lh / 2 <= fy + fh and lx + lw <= fx + 4:
                    beside.append((fx - (lx + lw), label))
            expect(beside, "no label to the left of " + self.at.describe(field))
            pairs.append((field, min(beside, key=lambda item: item[0])[1]))
        return pairs

    def test_parameters(self):
        pairs = self.parameter_fields()
        expect(len(pairs) == 8, "expected the 8 parameter fields on Settings, found %d: %s"
               % (len(pairs), [self.at.describe(f) for f, _ in pairs]))
        wrong = ["%s: label %r" % (self.at.describe(f), l.name) for f, l in pairs
                 if self.at.spoken_name(f) != l.name.strip()]
        expect(not wrong, "fields not named by their labels:\n  " + "\n  ".join(wrong))
        labels = sorted(l.name.strip() for _, l in pairs)
        expected = sorted(self.tr(name) for name in PARAMETERS)
        expect(labels == expected, "the labels read %s, expected %s" % (labels, expected))

    # -- Tab order ----------------------------------------------------------

    def focus_after(self, key):
        before = len(self.program.focus_events())
        self.keys.press(key)
        self.at.pump_until("focus to move on " + key, lambda: len(self.program.focus_events()) > before,
                           timeout=5)
        self.at.pump(0.05)
        return self.program.focus_events()[-1]

    def tab_cycle(self, key, limit=60):
        stops = [self.focus_after(key)]
        while len(stops) <= limit:
            stop = self.focus_after(key)
            if stop == stops[0]:
                return stops
            expect(stop not in stops, "%s reached %s twice in one cycle" % (key, self.at.describe(stop)))
            stops.append(stop)
        raise Failure("%s did not come back to %s in %d presses" % (key, self.at.describe(stops[0]), limit))

    @staticmethod
    def out_of_order(a, b):
        """Why b may not follow a: same row and left of it, or same column and above it."""
        ax, ay, aw, ah = a
        bx, by, bw, bh = b
        rows_overlap = min(ay + ah, by + bh) - max(ay, by)
        columns_overlap = min(ax + aw, bx + bw) - max(ax, bx)
        same_row = rows_overlap >= min(ah, bh) / 2 and max(ah, bh) < 2 * min(ah, bh)
        same_column = columns_overlap >= min(aw, bw) / 2
        if same_row and bx + bw / 2 < ax + aw / 2:
            return "left of"
        if same_column and by + bh <= ay:
            return "above"
        return None

    def test_taborder(self):
        for page in range(len(self.program.page_tabs())):
            self.program.show_page(page)
            cycle = self.tab_cycle("Tab")
            where = {stop: self.at.extents(stop) for stop in cycle}
            names = [self.at.spoken_name(stop) for stop in cycle]
            listing = "\n  ".join("%s  [%s]" % (self.at.describe(s), n) for s, n in zip(cycle, names))
            expect(all(names), "page %d: Tab stops on a nameless object:\n  %s" % (page, listing))
            # A cycle has no end: read it from the stop first on the screen.
            first = min(cycle, key=lambda s: (where[s][1] // 20, where[s][0]))
            start = cycle.index(first)
            order = cycle[start:] + cycle[:start]
            for i, a in enumerate(order):
                for b in order[i + 1:]:
                    if self.at.page_of(a) != self.at.page_of(b):
                        continue
                    why = self.out_of_order(where[a], where[b])
                    expect(why is None, "page %d: Tab reaches %s after %s, which it lies %s\n  %s" % (
                        page, self.at.describe(b), self.at.describe(a), why, listing))
            back = self.tab_cycle("Shift_L+Tab")
            # Tab ended where it began, so Shift+Tab goes from its last stop back to its first.
            expect(back == list(reversed(cycle)),
                   "page %d: Shift+Tab does not go back the way Tab came:\n  %s\nback:\n  %s" % (
                       page, listing, "\n  ".join(self.at.describe(s) for s in back)))

    # -- messages and the gauge -------------------------------------------

    def test_messages(self):
        pyatspi = self.at.pyatspi
        connect = self.program.find("Connect button", lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                    and o.name.strip() == self.tr("Connect"))
        self.program.press(connect)
        wanted = plain(self.tr(CONNECT_SUCCESS))
        self.at.pump_until("the announcement %r" % wanted, lambda: wanted in self.program.messages(), timeout=15)
        self.at.pump(0.5)
        said = self.program.messages()
        expect(said.count(wanted) == 1, "%r announced %d times: %s" % (wanted, said.count(wanted), said))
        marked = [s for s in said if "<" in s or ">" in s or not s.strip()]
        expect(not marked, "announcements with markup or empty: %s" % marked)

    def test_gauge(self):
        pyatspi = self.at.pyatspi
        self.program.show_page(1)
        page = [o for o in self.program.focusables() if self.at.page_of(o) is not None]
        buttons = [o for o in page if o.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        gauges = [o for o in self.program.find_all(lambda o: self.at.shown(o) and self.at.page_of(o) is not None
                                                   and o.getRole() != pyatspi.ROLE_PUSH_BUTTON)
                  if self.value_of(o) is not None]
        expect(len(gauges) == 1, "expected one object with a value on Servo Test, found %s"
               % [self.at.describe(g) for g in gauges])
        gauge = gauges[0]
        expect(gauge.name.strip() == self.tr(GAUGE_NAME), "the gauge is named %r" % gauge.name)
        value = gauge.queryValue()
        expect((value.minimumValue, value.maximumValue) == (-90, 90),
               "the gauge's range is %s to %s" % (value.minimumValue, value.maximumValue))

        def width_button(width, band):
            rows = sorted({self.at.extents(b)[1] for b in buttons if "%dus" % width in b.name.replace(" ", "")})
            found = [b for b in buttons if "%dus" % width in b.name.replace(" ", "")
                     and self.at.extents(b)[1] == rows[0 if band == "broad" else -1]]
            expect(len(found) == 1, "no single %s band %d us button: %s" % (band, width, found))
            return found[0]

        for width, band, angle in ((2100, "broad", 60), (500, "narrow", -60), (1500, "broad", 0)):
            before = len(self.value_events(gauge))
            self.program.press(width_button(width, band))
            self.at.pump_until("the gauge at %d after %s %d us" % (angle, band, width),
                               lambda: self.value_of(gauge) == angle, timeout=5)
            self.at.pump_until("a value event of the gauge", lambda: len(self.value_events(gauge)) > before,
                               timeout=5)

    def test_hidden(self):
        def texts(obj):
            found = [obj.name or ""]
            try:
                text = obj.queryText()
                found.append(text.getText(0, text.characterCount))
            except Exception:
                pass
            return found

        for page in range(len(self.program.page_tabs())):
            self.program.show_page(page)
            seen = [self.at.describe(o) for o in self.program.find_all(self.at.shown)
                    if any(item in text for item in HIDDEN_LIST for text in texts(o))]
            expect(not seen, "page %d: the hidden list shows through: %s" % (page, seen))

    @staticmethod
    def value_of(obj):
        try:
            return obj.queryValue().currentValue
        except Exception:
            return None

    def value_events(self, gauge):
        return [e for e in self.program.events if e[3] == gauge and
                (e[0].startswith("object:value-changed") or e[0].startswith("object:property-change:accessible-value"))]


def texts_of(args):
    """The window's texts in the test's language, read from its translation."""
    if args.language == "en":
        return {}
    import atspiclient
    return atspiclient.translations(
        os.path.join(args.source_dir, "translations", "quillomar_%s.ts" % args.language))


def run_checks(test, checks, rig, language, prefix=""):
    """Runs each check in turn; a failed one does not stop the next."""
    passed, failed = 0, 0
    for check in checks:
        try:
            getattr(test, "test_" + check)()
            rig.check_alive()
            print("PASS: %s%s (%s)" % (prefix, check, language))
            passed += 1
        except (Failure, a11yrig.RigError) as error:
            print("FAIL: %s%s (%s): %s" % (prefix, check, language, error))
            failed += 1
    return passed, failed


def rig_failed(error, checks, passed, language):
    """A broken rig fails every check that did not run; returns the failures."""
    traceback.print_exc()
    print("FAIL: the rig (%s): %s" % (language, error))
    return len(checks) - passed


def verdict(passed, failed):
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed or not passed else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--emulator", required=True)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--language", default="en")
    parser.add_argument("checks", nargs="*", help="names, parameters, taborder, messages, gauge, hidden")
    args = parser.parse_args()
    checks = args.checks or ["names", "parameters", "taborder", "messages", "gauge", "hidden"]

    passed, failed = 0, 0
    try:
        with a11yrig.Rig(args.program, args.emulator, language=args.language) as rig:
            rig.start_program()
            os.environ.update(rig.env)
            test = AtspiTest(rig, texts_of(args))
            passed, failed = run_checks(test, checks, rig, args.language)
    except Exception as error:
        failed = rig_failed(error, checks, passed, args.language)
    return verdict(passed, failed)


if __name__ == "__main__":
    sys.exit(main())
