#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that our C++ sources follow .clang-format; with --fix, formats them in place.
# Usage: tools/ci/format-check.sh [--fix] [file...]
set -euo pipefail
cd "$(dirname "$0")/../.."

mode=check
if [[ ${1:-} == --fix ]]; then
    mode=fix
    shift
fi

if ! command -v clang-format-14 >/dev/null && ((EUID == 0)); then
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends clang-format-14 ||
        { apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends clang-format-14; }
fi
formatter=$(command -v clang-format-14 || command -v clang-format || true)
if [[ -z $formatter ]]; then
    echo "clang-format not found (apt-get install clang-format-14)" >&2
    exit 2
fi

if (($# > 0)); then
    files=("$@")
else
    mapfile -t files < <(
        find app ui servo params lcd tests tools bench fuzz \
            -type d -name 'build*' -prune -o \
            -type f \( -name '*.cpp' -o -name '*.h' \) -print 2>/dev/null | sort
    )
fi
if ((${#files[@]} == 0)); then
    echo "no sources found" >&2
    exit 2
fi

if [[ $mode == fix ]]; then
    "$formatter" -i "${files[@]}"
    echo "formatted ${#files[@]} files"
    exit 0
fi

if ! "$formatter" --dry-run -Werror "${files[@]}"; then
    echo "format-check: run tools/ci/format-check.sh --fix to reformat" >&2
    exit 1
fi
echo "format-check: ${#files[@]} files clean"
