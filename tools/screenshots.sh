#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots of the window in each language, at 100 %,
# on a private Xvfb display (the launch check's --screenshot):
#   docs/screenshot-<language>.png
# Needs a build (default build/) with the launch check: xvfb, xrdb, Xlib.
#   tools/screenshots.sh [build folder]
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$repo/build}"
check="$build/tests/app/launchcheck"
[[ -x $check ]] || {
    echo "screenshots.sh: $check is missing; build first" >&2
    exit 1
}
# The program's languages, one a line, from cmake/translations.cmake.
mapfile -t languages <"$build/quillomar-languages.txt"
for language in "${languages[@]}"; do
    env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE="$language" \
        "$check" "$(command -v Xvfb)" "$build/quillomar" --dpi 96 --xrdb "$(command -v xrdb)" \
        --screenshot "$repo/docs/screenshot-$language.png"
done
