#!/usr/bin/env bash
# Runs tools/try-emulator.sh --check as a user without root, on Xvfb, the way
# a new user would: from a copy of the sources it can read, into a build
# folder of its own. The window must list the emulator's port and connect,
# for either servo family.
#
# Usage: tools/ci/try-emulator-check.sh
# Run as root, it runs the check as TRY_USER (default quillomar-try, made if
# missing, no password, no groups); run as anyone else, as that user.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

fail() {
    echo "try-emulator-check: FAIL: $*" >&2
    exit 1
}
now_ms() { date +%s%3N; }

command -v xvfb-run >/dev/null || fail "xvfb-run is missing (tools/setup-debian.sh installs xvfb)"

if ((EUID == 0)); then
    user=${TRY_USER:-quillomar-try}
    if ! id "$user" >/dev/null 2>&1; then
        useradd --create-home --shell /bin/bash "$user"
        echo "made user $user"
    fi
    [[ $(id -u "$user") != 0 ]] || fail "TRY_USER must not be root"
    home=$(getent passwd "$user" | cut -d: -f6)
    as_user() {
        runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" PATH=/usr/local/bin:/usr/bin:/bin \
            LANG=C.UTF-8 ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} "$@"
    }
else
    user=$(id -un)
    as_user() { "$@"; }
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/quillomar-try-check.XXXXXX")
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
((EUID != 0)) || chown "$user:" "$work"

# The sources as the user gets them: no build folders, nothing of root's.
tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | as_user tar -C "$work" -xf -

run_check() {
    local family=$1 started output
    started=$(now_ms)
    output=$(as_user timeout 900 xvfb-run -a "$work/tools/try-emulator.sh" --check --servo "$family" \
        --build-dir "$work/build" 2>&1) || {
        echo "$output" >&2
        fail "tools/try-emulator.sh --check --servo $family as $user"
    }
    echo "$output" | grep -v '^QStandardPaths:'
    grep -q '^try-check: ok: ' <<<"$output" || fail "no success line from quillomar-try-check"
    echo "try-emulator-check: --servo $family as $user: $(($(now_ms) - started)) ms"
}

# The first run builds what it needs from scratch; the second finds it built.
run_check std
run_check vor
echo "try-emulator-check: OK"
