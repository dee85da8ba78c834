#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks quillomar-cli's JSON output (stdin) for a row of cli-rows.txt.

  cli-json.py json '[{...}, ...]'   stdout is exactly these objects, in order
  cli-json.py json-some '{...}'     some line of stdout is such an object

An object matches when it has every key given with that value; "*" is any
value and "~RE" a value whose JSON text matches the regular expression RE.
"""
import json
import re
import sys


def matches(actual, expected):
    if not isinstance(actual, dict):
        return False
    for key, want in expected.items():
        if key not in actual:
            return False
        got = actual[key]
        if want == "*":
            continue
        if isinstance(want, str) and want.startswith("~"):
            if not re.fullmatch(want[1:], json.dumps(got, ensure_ascii=False)):
                return False
        elif got != want or type(got) is not type(want):
            return False
    return True


def main():
    mode, expected = sys.argv[1], json.loads(sys.argv[2])
    lines = [line.strip() for line in sys.stdin.read().splitlines() if line.strip()]
    try:
        objects = [json.loads(line) for line in lines]
    except json.JSONDecodeError as error:
        print(f"stdout is not one JSON object a line: {error}: {lines}", file=sys.stderr)
        return 1
    if mode == "json":
        ok = len(objects) == len(expected) and all(matches(a, e) for a, e in zip(objects, expected))
    else:
        ok = any(matches(a, expected) for a in objects)
    if not ok:
        print(f"stdout {lines} does not match {sys.argv[2]}", file=sys.stderr)
    return 0 if ok else 1


sys.exit(main())
