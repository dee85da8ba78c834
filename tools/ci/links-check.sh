#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the links of the Markdown files (README.md, docs/, translations/,
# every tracked *.md): a link to a file names one that exists, and a link to
# a heading (#anchor, or other.md#anchor) names a heading that file has, by
# the anchors GitHub makes: the heading's text lowercased, what is no
# letter, digit, blank, '-' or '_' left out, blanks made '-', and a second
# heading of the same text given "-1", a third "-2". Code blocks and inline
# code are not read; links to other sites are not followed.
#
# Usage: tools/ci/links-check.sh [folder]   (default: this checkout)
set -euo pipefail

root=${1:-"$(dirname "$0")/../.."}
cd "$root"

# shellcheck disable=SC2016 # the program is Python, not shell
git ls-files -co --exclude-standard -- '*.md' | python3 -c '
import os, re, sys, unicodedata

def strip_fences(text):
    # Blank lines in their place, so that line numbers stay right.
    return re.sub(r"^ {0,3}(```|~~~).*?^ {0,3}\1[^\n]*$", lambda m: "\n" * m.group(0).count("\n"),
                  text, flags=re.M | re.S)

def strip_code(text):
    # Fenced blocks first, then inline code, so neither is read as a link.
    return re.sub(r"`[^`\n]*`", "", strip_fences(text))

def anchor(heading):
    text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", heading)  # a link reads as its text
    text = re.sub(r"<[^>]+>", "", text).replace("`", "").strip().lower()
    kept = "".join(c for c in text
                   if c in " -_" or unicodedata.category(c)[0] in "LN")
    return kept.replace(" ", "-")

def anchors(path, cache={}):
    if path not in cache:
        with open(path, encoding="utf-8") as f:
            text = strip_fences(f.read())
        seen, found = {}, set()
        for match in re.finditer(r"^ {0,3}#{1,6}[ \t]+(.*?)[ \t#]*$", text, flags=re.M):
            name = anchor(match.group(1))
            count = seen.get(name, 0)
            seen[name] = count + 1
            found.add(name if count == 0 else "%s-%d" % (name, count))
        cache[path] = found
    return cache[path]

failures = 0
for path in sys.stdin.read().split("\n"):
    if not path:
        continue
    with open(path, encoding="utf-8") as f:
        text = strip_code(f.read())
    for match in re.finditer(r"\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)", text):
        target = match.group(1)
        if re.match(r"^[a-z][a-z0-9+.-]*:", target, flags=re.I):
            continue  # another site, a mail address
        line = text.count("\n", 0, match.start()) + 1
        file, _, fragment = target.partition("#")
        linked = os.path.normpath(os.path.join(os.path.dirname(path), file)) if file else path
        if not os.path.exists(linked):
            print("%s:%d: %s: no such file" % (path, line, target))
            failures += 1
            continue
        if fragment and linked.endswith(".md") and fragment not in anchors(linked):
            print("%s:%d: %s: no such heading in %s" % (path, line, target, linked))
            failures += 1
if failures:
    print("links-check: %d broken link(s)" % failures)
    sys.exit(1)
'
