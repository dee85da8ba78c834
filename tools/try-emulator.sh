#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the window against the emulator, without root and without hardware.
#
# The window lists only the system's serial ports, so the emulator's
# pseudo-terminal is bound over the device node of a port the system lists
# (/dev/ttyS0, say), inside a user and mount namespace of this script's own:
# nobody else sees the change, and it goes away with the window. The window
# runs as you, without extra rights.
#
# Usage: tools/try-emulator.sh [options] [-- emulator options]
#   --servo std|vor   the servo's family (default std; "standard" works too)
#   --card            an LCD card alone on the line: the servo never answers
#   --port NAME       the port name to borrow (default: the first that fits)
#   --build-dir DIR   where to build (default build/; CMAKE_BUILD_PARALLEL_LEVEL
#                     sets the jobs, default all cores)
#   --no-build        use what DIR holds as it is
#   --check           instead of the program, run quillomar-try-check: the
#                     real window chooses the port, connects to the servo and
#                     exits 0 when "Connect servo success!" came (needs a
#                     display, e.g. under xvfb-run)
# After --, options go to quillomar-emulator as they are (--adapter ftdi,
# --block FILE, ...; see build/quillomar-emulator --help).
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)

family=std
card=false
port=
build_dir=$source_dir/build
build=true
check=false
emulator_args=()

usage() {
    sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"
}
die() {
    echo "try-emulator: $*" >&2
    exit 1
}

while (($# > 0)); do
    case $1 in
    --servo)
        (($# >= 2)) || die "--servo needs std or vor"
        case $2 in
        std | standard) family=std ;;
        vor) family=vor ;;
        *) die "unknown servo family '$2' (std or vor)" ;;
        esac
        shift 2
        ;;
    --card) card=true && shift ;;
    --port)
        (($# >= 2)) || die "--port needs a name, e.g. ttyS0"
        port=${2#/dev/} && shift 2
        ;;
    --build-dir)
        (($# >= 2)) || die "--build-dir needs a folder"
        build_dir=$(realpath -m "$2") && shift 2
        ;;
    --no-build) build=false && shift ;;
    --check) check=true && shift ;;
    -h | --help) usage && exit 0 ;;
    --) shift && emulator_args=("$@") && break ;;
    *) die "unknown option '$1' (see --help)" ;;
    esac
done
if $check && $card; then
    die "--check connects to the servo, which --card keeps silent"
fi

# Says why the namespace cannot be had, with the settings that decide it.
userns_trouble() {
    echo "try-emulator: cannot create a user and mount namespace as $(id -un): $1" >&2
    local value
    for knob in kernel/unprivileged_userns_clone user/max_user_namespaces \
        kernel/apparmor_restrict_unprivileged_userns; do
        if value=$(cat "/proc/sys/$knob" 2>/dev/null); then
            echo "  sysctl ${knob//\//.} = $value" >&2
        fi
    done
    cat >&2 <<'EOF'
  Unprivileged user namespaces are turned off here, or a container or a
  security policy forbids them. They need user.max_user_namespaces above 0,
  and kernel.unprivileged_userns_clone 1 and
  kernel.apparmor_restrict_unprivileged_userns 0 where those exist.
  Without them, bind the emulator's pseudo-terminal over a port as root
  instead (see "Emulator" in docs/development.md).
EOF
    exit 1
}

step() { printf 'try-emulator: %s\n' "$*"; }

if ! command -v unshare >/dev/null || ! command -v setpriv >/dev/null; then
    die "unshare and setpriv (package util-linux) are needed"
fi
unshare --help 2>&1 | grep -q -- --keep-caps ||
    die "this unshare has no --keep-caps (the util-linux of Debian 12 and later has it)"
if ! why=$(unshare --user --map-current-user --keep-caps --mount true 2>&1); then
    userns_trouble "$why"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/quillomar-try.XXXXXX")
emulator_pid=
window_pid=
# shellcheck disable=SC2317 # run by the trap
cleanup() {
    for pid in $window_pid $emulator_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Build what is needed, when it is missing or out of date.
targets=(quillomar quillomar-emulator)
$check && targets+=(quillomar-try-check)
program=$build_dir/${targets[0]}
$check && program=$build_dir/quillomar-try-check
emulator=$build_dir/quillomar-emulator
if $build; then
    if [[ ! -f $build_dir/CMakeCache.txt ]]; then
        step "configuring $build_dir"
        cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$work/build.log" 2>&1 ||
            { tail -n 30 "$work/build.log" >&2 && die "cmake could not configure $build_dir"; }
    fi
    if [[ -w $build_dir ]]; then
        step "building ${targets[*]} in $build_dir (the first time takes a minute or two)"
        cmake --build "$build_dir" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${targets[@]}" \
            >"$work/build.log" 2>&1 ||
            { tail -n 30 "$work/build.log" >&2 && die "the build in $build_dir failed"; }
    else
        step "$build_dir is not yours to write; using what it holds"
    fi
fi
for binary in "$program" "$emulator"; do
    [[ -x $binary ]] || die "$binary is missing; build it or drop --no-build"
done

# A port the window would list once it opens: a tty the system has in sysfs
# with its device node in /dev. Ports under the 8250 driver's own platform
# device are listed only when the chip answers as a UART, which a
# pseudo-terminal does not; those are left alone.
port_fits() {
    local name=$1 driver
    [[ -c /dev/$name && -e /sys/class/tty/$name/device ]] || return 1
    driver=$(readlink -f "/sys/class/tty/$name/device/driver" 2>/dev/null || true)
    [[ ${driver##*/} != serial8250 ]]
}
if [[ -n $port ]]; then
    port_fits "$port" || die "/dev/$port is not a serial port the system lists (see --help)"
else
    for candidate in /sys/class/tty/ttyS* /sys/class/tty/*; do
        [[ -e $candidate ]] || continue
        if port_fits "${candidate##*/}"; then
            port=${candidate##*/}
            break
        fi
    done
    [[ -n $port ]] || die "no serial port to borrow: the system lists no tty with a device node the emulator could stand in for; name one with --port"
fi

emulator_cmd=("$emulator" --family "$family")
$card && emulator_cmd+=(--silent)
emulator_cmd+=(${emulator_args[@]+"${emulator_args[@]}"})
"${emulator_cmd[@]}" >"$work/emulator.out" 2>"$work/emulator.err" &
emulator_pid=$!
pty=
for _ in $(seq 100); do
    pty=$(head -n1 "$work/emulator.out")
    [[ -n $pty ]] && break
    kill -0 "$emulator_pid" 2>/dev/null || break
    sleep 0.05
done
[[ $pty == /dev/* ]] || die "the emulator did not start: $(cat "$work/emulator.err")"

if $card; then
    what="an LCD card (the servo stays silent)"
else
    what="a $family servo (and an LCD card)"
fi
step "the emulator plays $what on $pty, which the window sees as $port"
$check || step "choose $port in the port box; close the window to stop"

# The bind is made with the namespace's rights; the window then runs with
# none, as the user it is.
args=("$program")
$check && args+=("$port")
# In the background, so that Ctrl-C or a kill of this script ends the
# window and the emulator at once; closing the window ends both as well.
# shellcheck disable=SC2016 # the inner shell expands them
unshare --user --map-current-user --keep-caps --mount -- \
    sh -c 'mount --bind "$1" "/dev/$2" || exit 125; shift 2; exec setpriv --inh-caps=-all --ambient-caps=-all "$@"' \
    _ "$pty" "$port" "${args[@]}" &
window_pid=$!
status=0
wait "$window_pid" || status=$?
window_pid=
((status != 125)) || die "could not bind $pty over /dev/$port in the namespace"
exit "$status"
