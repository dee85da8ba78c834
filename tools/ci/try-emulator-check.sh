#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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

command -v Xvfb >/dev/null || fail "Xvfb is missing (tools/setup-debian.sh installs xvfb)"

if ((EUID == 0)); then
    user=${TRY_USER:-quillomar-try}
    if ! id "$user" >/dev/null 2>&1; then
        useradd --create-home --shell /bin/bash "$user"
        echo "made user $user"
    fi
    [[ $(id -u "$user") != 0 ]] || fail "TRY_USER must not be root"
    home=$(getent passwd "$user" | cut -d: -f6)
    # setpriv, unlike runuser, execs: Xvfb below stays this script's child.
    user_env=(setpriv --reuid="$user" --regid="$user" --init-groups env -i HOME="$home" USER="$user" LOGNAME="$user"
        PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8
        ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL})
else
    user=$(id -un)
    user_env=(env)
fi
as_user() { "${user_env[@]}" "$@"; }

work=$(mktemp -d "${TMPDIR:-/tmp}/quillomar-try-check.XXXXXX")
xvfb_pid=
cleanup() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
((EUID != 0)) || chown "$user:" "$work"

# The user's own Xvfb, on a display it picks itself, as the suite starts it;
# without an auth file, so xauth (which xvfb-run needs) is not needed.
# Started without a shell function in between, so that $! is Xvfb itself.
"${user_env[@]}" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 </dev/null &
xvfb_pid=$!
for _ in $(seq 200); do
    [[ -s $work/display ]] && break
    sleep 0.05
done
display=:$(head -n1 "$work/display")
[[ $display =~ ^:[0-9]+$ ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"

# The window's runtime folder, gone with the check.
as_user mkdir -m 700 "$work/runtime"

# The sources as the user gets them: no build folders, nothing of root's.
tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | as_user tar -C "$work" -xf -

run_check() {
    local family=$1 started output
    started=$(now_ms)
    output=$(as_user env DISPLAY="$display" XDG_RUNTIME_DIR="$work/runtime" timeout 900 "$work/tools/try-emulator.sh" --check --servo "$family" \
        --build-dir "$work/build" 2>&1) || {
        echo "$output" >&2
        fail "tools/try-emulator.sh --check --servo $family as $user"
    }
    echo "$output"
    grep -q '^try-check: ok: ' <<<"$output" || fail "no success line from quillomar-try-check"
    echo "try-emulator-check: --servo $family as $user: $(($(now_ms) - started)) ms"
}

# The first run builds what it needs from scratch; the second finds it built.
run_check std
run_check vor
echo "try-emulator-check: OK"
