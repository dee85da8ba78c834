#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and the whole test suite with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of its own, runs every test
# with leak checking on, and fails on any report.
#
#   SANITIZE_BUILD_DIR   build folder (default build-asan)
#   SANITIZE_JOBS        parallel tests (default: number of cores)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD

build_dir=${SANITIZE_BUILD_DIR:-build-asan}
[[ $build_dir == /* ]] || build_dir="$root/$build_dir"
jobs=${SANITIZE_JOBS:-$(nproc)}

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Debug -DQUILLOMAR_SANITIZE=ON -DQUILLOMAR_TESTS=ON -DQUILLOMAR_QT_VERSION=5
cmake --build "$build_dir" -j"$(nproc)"

report_dir="$build_dir/sanitizer-reports"
rm -rf "$report_dir"
mkdir -p "$report_dir"

# Leaks inside the system's own libraries are not ours and not fixable here:
# the X11 and D-Bus connections of the launch check, and the screen of Qt's offscreen
# platform, which it never frees. Those libraries have no frame pointers, so
# their stacks end after a frame or two; the screen's objects are matched by
# the Qt frames they stop at. They are all indirect leaks (a cycle among the
# screen's own objects): an object our code leaks is still reported, through
# its direct leak, whose stack starts in our code.
suppressions="$build_dir/lsan.supp"
cat >"$suppressions" <<'SUPP'
leak:libX11.so
leak:libxcb.so
leak:libxkbcommon
leak:libfontconfig.so
leak:libdbus-1.so
leak:libqoffscreen.so
leak:QScreen::QScreen
leak:QPlatformScreen::QPlatformScreen
leak:QWindowSystemInterface::handleScreenAdded
leak:QtSharedPointer::ExternalRefCountData::getAndRef
leak:QObject::QObject
SUPP

# Reports go to files and are printed below, so one from a child process,
# or from a test whose output a runner swallowed, is still seen.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:log_path=$report_dir/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:report_error_type=1:log_path=$report_dir/ubsan"
export LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0"
# The window needs no OpenGL; Mesa's drivers leak and are unloaded before the
# leak check, which leaves nothing to suppress them by.
export QT_XCB_GL_INTEGRATION=none

status=0
ctest --test-dir "$build_dir" --output-on-failure -j"$jobs" --timeout 900 || status=$?

shopt -s nullglob
reports=("$report_dir"/*)
if ((${#reports[@]} > 0)); then
    echo "sanitize: ${#reports[@]} sanitizer report(s):"
    for report in "${reports[@]}"; do
        echo "==== $report"
        head -n 80 "$report"
    done
    status=1
fi

if ((status != 0)); then
    echo "sanitize: FAILED"
    exit "$status"
fi
echo "sanitize: the whole suite ran clean under ASan, UBSan and LeakSanitizer"
