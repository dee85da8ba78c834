#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries quillomar-cli's bash completion as bash would call it: each row sets
# COMP_WORDS and COMP_CWORD, calls the function and compares COMPREPLY
# (sorted) with what the row expects. The ports are FIFOs in a folder of our
# own, so a completion that opened one would hang (and time out), and a
# quillomar-cli on PATH records any run of the program.
#
# Usage: tools/ci/completion-check.sh [completion file]
#   (default packaging/quillomar-cli.bash-completion; package-check.sh passes
#   the installed one)
set -euo pipefail

if [[ ${1:-} != --inner ]]; then
    file=$(realpath "${1:-$(dirname "$0")/../../packaging/quillomar-cli.bash-completion}")
    status=0
    timeout 20 bash "$0" --inner "$file" || status=$?
    if ((status == 124)); then
        echo "completion-check: FAIL: timed out; did the completion open a port?" >&2
    fi
    exit "$status"
fi
file=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
mkdir -p "$root/dev/serial/by-id" "$scratch/bin" "$scratch/work/fw" "$scratch/work/sub"
for port in ttyUSB0 ttyUSB1 ttyACM0; do mkfifo "$root/dev/$port"; done
mkfifo "$root/dev/ttyS0" # not offered: a built-in UART is rarely a servo adapter
ln -s ../../ttyUSB1 "$root/dev/serial/by-id/usb-Maker_Adapter_A1-if00-port0"
printf '#!/bin/sh\ntouch "%s/ran"\n' "$scratch" >"$scratch/bin/quillomar-cli"
chmod +x "$scratch/bin/quillomar-cli"
touch "$scratch/work/wing.bat" "$scratch/work/notes.txt" "$scratch/work/fw/Quillomar.bin" \
    "$scratch/work/fw/other.bin"
cd "$scratch/work"
export PATH="$scratch/bin:$PATH"

# shellcheck source=packaging/quillomar-cli.bash-completion
source "$file"
# compopt works only under readline; here it records what was asked for.
compopt_asked=""
compopt() { compopt_asked+=" $*"; }
# shellcheck disable=SC2034 # read by the completion
_quillomar_cli_devroot=$root

failures=0
rows=0
# check <row name> <expected replies, space separated, sorted> <word>...
# The last word is the one being completed ("" for a fresh one).
check()
{
    _check sorted "$@"
}
# The same for a row whose replies keep their order: bash must be told not
# to sort them (compopt -o nosort), and they must come in number order.
check_ordered()
{
    _check ordered "$@"
}
_check()
{
    local how=$1 name=$2 expected=$3
    shift 3
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    compopt_asked=""
    # As in an interactive shell: no errexit, no nounset.
    set +eu
    _quillomar_cli quillomar-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    set -eu
    local got
    if [[ $how == ordered ]]; then
        got=$(printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | paste -sd' ' -)
        [[ $compopt_asked == *"-o nosort"* ]] || got="$got (sorted by bash: no compopt -o nosort)"
    else
        got=$(printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | LC_ALL=C sort | paste -sd' ' -)
    fi
    rows=$((rows + 1))
    if [[ $got != "$expected" ]]; then
        echo "completion-check: FAIL $name: got '$got', expected '$expected'" >&2
        failures=$((failures + 1))
    fi
}

ports="/dev/serial/by-id/usb-Maker_Adapter_A1-if00-port0 /dev/ttyACM0 /dev/ttyUSB0 /dev/ttyUSB1"
params="center_adjust= dead_band= max_power= max_torque= response_level= soft_start= turn_boost= turn_brake="
levels="1 2 3 4 5 6 7 8 9 10"
files="fw notes.txt sub wing.bat"

check "commands" "defaults diff help info ports read show test upgrade write" quillomar-cli ""
check "command prefix" "write" quillomar-cli w
check "help: the commands" "defaults diff info ports read show test upgrade write" quillomar-cli help ""
check "help takes one command" "" quillomar-cli help test ""
check "options before a command" "--help --version" quillomar-cli --
check "ports for info" "$ports" quillomar-cli info ""
check "ports by prefix" "/dev/ttyUSB0 /dev/ttyUSB1" quillomar-cli read /dev/ttyU
check "a port named is not offered again" "/dev/serial/by-id/usb-Maker_Adapter_A1-if00-port0 /dev/ttyACM0 /dev/ttyUSB1" \
    quillomar-cli defaults /dev/ttyUSB0 ""
check "nor by prefix" "/dev/ttyUSB1" quillomar-cli info /dev/ttyUSB0 /dev/ttyU
check "no fitting port: files" "./wing.bat" quillomar-cli info ./wi
check "no fitting port: paths" "$root/dev/ttyS0" quillomar-cli read "$root/dev/ttyS"
check "no fitting port: folders" "sub" quillomar-cli info su
check "an option before the command" "$ports" quillomar-cli --json info ""
check "ports takes no port" "" quillomar-cli ports ""
check "options of ports" "--help --json" quillomar-cli ports --
check "short options too" "--help --json --quiet --verbose -j -q" quillomar-cli info /dev/ttyUSB0 -
check "options of write" "--backup --dry-run --help --json --no-verify --quiet --set --verbose" \
    quillomar-cli write /dev/ttyUSB0 --
check "options of test" "--help --hold --json --quiet --verbose" quillomar-cli test /dev/ttyUSB0 1500 --
check "write: only ports first" "$ports" quillomar-cli write ""
check "write: no port fits after settings: files" "wing.bat" quillomar-cli write --set max_power = 8 w
check "write: a file after a port" "wing.bat" quillomar-cli write /dev/ttyUSB0 w
check "write: another port after a port" "/dev/ttyUSB1" quillomar-cli write /dev/ttyUSB0 /dev/ttyU
check "diff: a file after a port" "$files" quillomar-cli diff /dev/ttyUSB0 ""
check "show: files" "$files" quillomar-cli show ""
check "names after --set" "$params" quillomar-cli write /dev/ttyUSB0 --set ""
check "a name by prefix" "soft_start=" quillomar-cli write /dev/ttyUSB0 --set so
check "values after NAME= (split at =)" "off on" quillomar-cli write /dev/ttyUSB0 --set soft_start =
check "values after the dashed NAME=" "off on" quillomar-cli write /dev/ttyUSB0 --set soft-start =
check "a value by prefix (split at =)" "off" quillomar-cli write /dev/ttyUSB0 --set soft_start = of
check_ordered "levels in number order (split at =)" "$levels" quillomar-cli write /dev/ttyUSB0 --set max_power = ""
check_ordered "response level (split at =)" "1 2 3" quillomar-cli write /dev/ttyUSB0 --set response_level =
check_ordered "values in one word (= not a break)" "center_adjust=-10 center_adjust=-1" \
    quillomar-cli write /dev/ttyUSB0 --set center_adjust=-1
check "an unknown name has no values" "" quillomar-cli write /dev/ttyUSB0 --set bogus = ""
check "a second --set" "$params" quillomar-cli write /dev/ttyUSB0 --set max_power = 8 --set ""
check "more settings after one --set" "soft_start=" quillomar-cli write /dev/ttyUSB0 --set max_power = 8 so
check "a value of a later setting" "soft_start=off soft_start=on" \
    quillomar-cli write /dev/ttyUSB0 --set max_power=8 soft_start=
check "a port after settings" "/dev/ttyUSB0 /dev/ttyUSB1" \
    quillomar-cli write /dev/ttyACM0 --set max_power = 8 /dev/ttyU
check "read -o: any file" "$files" quillomar-cli read /dev/ttyUSB0 -o ""
check "--backup: folders" "fw sub" quillomar-cli write /dev/ttyUSB0 --backup ""
check "upgrade: the port" "$ports" quillomar-cli upgrade ""
check "upgrade: folders, then the image" "fw sub" quillomar-cli upgrade /dev/ttyUSB0 ""
check "upgrade: only Quillomar.bin" "fw/Quillomar.bin" quillomar-cli upgrade /dev/ttyUSB0 fw/
check "upgrade takes nothing more" "" quillomar-cli upgrade /dev/ttyUSB0 fw/Quillomar.bin ""
check_ordered "test: the window's widths" "500 900 1500 2100 2500" quillomar-cli test /dev/ttyUSB0 ""
check "test: more ports" "/dev/ttyUSB1" quillomar-cli test /dev/ttyUSB0 /dev/ttyU
check_ordered "test: widths after settings" "500 900 1500 2100 2500" \
    quillomar-cli test --set max_power = 8 /dev/ttyUSB0 ""
check_ordered "test: --hold" "1 2 5 10" quillomar-cli test /dev/ttyUSB0 1500 --hold ""
check "an unknown command" "" quillomar-cli frobnicate ""

if [[ -e $scratch/ran ]]; then
    echo "completion-check: FAIL: the completion ran quillomar-cli" >&2
    failures=$((failures + 1))
fi
# Installed where bash-completion looks it up by the command's name.
complete -p quillomar-cli | grep -q -- '-F _quillomar_cli' || {
    echo "completion-check: FAIL: quillomar-cli is not bound to _quillomar_cli" >&2
    failures=$((failures + 1))
}

if ((failures > 0)); then
    echo "completion-check: $failures of $rows rows failed ($file)" >&2
    exit 1
fi
echo "completion-check: OK ($file)"
