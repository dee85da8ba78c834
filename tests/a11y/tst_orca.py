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

With --late, Orca starts after the program, which runs as on a desktop
(no bridge forced on): Qt brings its bridge up when Orca asks for it.

tst_orca.py --program P --emulator E --source-dir S [--language de] [--late]
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import a11yrig  # noqa: E402
import tst_atspi  # noqa: E402
from tst_atspi import Failure, expect, plain  # noqa: E402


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
    parser.add_argument("checks", nargs="*", help="parameters, connect")
    args = parser.parse_args()
    checks = args.checks or ["parameters", "connect"]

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
