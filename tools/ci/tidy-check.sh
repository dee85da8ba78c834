#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy (checks in .clang-tidy) over our .cpp files and fails on any
# finding. Uses the compile commands of a configured build directory.
# Usage: tools/ci/tidy-check.sh [file...]
# Environment: BUILD_DIR (default build; configured here if it has no
# compile_commands.json).
set -euo pipefail
cd "$(dirname "$0")/../.."
source_dir=$(pwd -P)
build_dir=${BUILD_DIR:-build}

if ! command -v clang-tidy-14 >/dev/null && ((EUID == 0)); then
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends clang-tidy-14 ||
        { apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends clang-tidy-14; }
fi
tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
if [[ -z $tidy ]]; then
    echo "clang-tidy not found (apt-get install clang-tidy-14)" >&2
    exit 2
fi

# Configure again even when it exists: new test folders join only then.
if [[ -f $build_dir/CMakeCache.txt ]]; then
    cmake -S . -B "$build_dir" >/dev/null
else
    cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Debug >/dev/null
fi
# Generated headers (moc, autogen includes) must exist for the sources to parse.
cmake --build "$build_dir" -j"$(nproc)" >/dev/null ||
    echo "tidy-check: the build failed; findings may include its errors" >&2

if (($# > 0)); then
    files=("$@")
else
    # Our own sources only: no build trees, no generated moc/rcc/autogen files.
    # CMake writes one "file" line per entry, with an absolute path.
    mapfile -t files < <(
        grep -o '"file": "[^"]*"' "$build_dir/compile_commands.json" |
            sed -e 's/^"file": "//' -e 's/"$//' -e "s|^$source_dir/||" |
            grep -E '^(app|ui|cli|servo|params|lcd|tests|tools|bench|fuzz)/.*\.cpp$' |
            grep -vE '_autogen/|(^|/)(moc|qrc)_[^/]*\.cpp$|mocs_compilation' |
            sort -u
    )
fi
if ((${#files[@]} == 0)); then
    echo "tidy-check: no sources found in $build_dir/compile_commands.json" >&2
    exit 2
fi

report=$(mktemp)
trap 'rm -f "$report"' EXIT
printf '%s\n' "${files[@]}" |
    xargs -P "$(nproc)" -n 1 "$tidy" -p "$build_dir" --quiet \
        --extra-arg=-Wno-unknown-warning-option >"$report" 2>/dev/null || true

# A finding in a header shows once per file that includes it: count it once.
findings=$({ grep -E '^[^ ].*: (warning|error): ' "$report" || true; } | sort -u | wc -l)
cat "$report"
if ((findings > 0)); then
    echo "tidy-check: $findings findings in ${#files[@]} files" >&2
    exit 1
fi
echo "tidy-check: ${#files[@]} files clean"
