#!/usr/bin/env bash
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
# shellcheck disable=SC2034 # read by the completion
_quillomar_cli_devroot=$root

failures=0
rows=0
# check <row name> <expected replies, space separated, sorted> <word>...
# The last word is the one being completed ("" for a fresh one).
check()
{
    local name=$1 expected=$2
    shift 2
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    # As in an interactive shell: no errexit, no nounset.
    set +eu
    _quillomar_cli quillomar-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    set -eu
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | LC_ALL=C sort | paste -sd' ' -)
    rows=$((rows + 1))
    if [[ $got != "$expected" ]]; then
        echo "completion-check: FAIL $name: got '$got', expected '$expected'" >&2
        failures=$((failures + 1))
    fi
}

ports="/dev/serial/by-id/usb-Maker_Adapter_A1-if00-port0 /dev/ttyACM0 /dev/ttyUSB0 /dev/ttyUSB1"
params="center-adjust= dead-band= max-power= max-torque= response-level= soft-start= turn-boost= turn-brake="
levels="1 10 2 3 4 5 6 7 8 9"

check "commands" "defaults info ports read test upgrade write" quillomar-cli ""
check "command prefix" "write" quillomar-cli w
check "options before a command" "--help --version" quillomar-cli --
check "ports for info" "$ports" quillomar-cli info ""
check "ports by prefix" "/dev/ttyUSB0 /dev/ttyUSB1" quillomar-cli read /dev/ttyU
check "more ports after a port" "$ports" quillomar-cli defaults /dev/ttyUSB0 ""
check "an option before the command" "$ports" quillomar-cli --json info ""
check "ports takes no port" "" quillomar-cli ports ""
check "options of ports" "--help --json" quillomar-cli ports --
check "options of write" "--backup --help --json --no-verify --quiet --set" quillomar-cli write /dev/ttyUSB0 --
check "options of test" "--help --hold --json --quiet" quillomar-cli test /dev/ttyUSB0 1500 --
check "write: only ports first" "$ports" quillomar-cli write ""
check "write: --set is no port" "" quillomar-cli write --set max-power = 8 w
check "write: a file after a port" "wing.bat" quillomar-cli write /dev/ttyUSB0 w
check "names after --set" "$params" quillomar-cli write /dev/ttyUSB0 --set ""
check "a name by prefix" "soft-start=" quillomar-cli write /dev/ttyUSB0 --set so
check "values after NAME= (split at =)" "off on" quillomar-cli write /dev/ttyUSB0 --set soft-start =
check "a value by prefix (split at =)" "off" quillomar-cli write /dev/ttyUSB0 --set soft-start = of
check "levels (split at =)" "$levels" quillomar-cli write /dev/ttyUSB0 --set max-power = ""
check "response level (split at =)" "1 2 3" quillomar-cli write /dev/ttyUSB0 --set response-level =
check "values in one word (= not a break)" "center-adjust=-1 center-adjust=-10" \
    quillomar-cli write /dev/ttyUSB0 --set center-adjust=-1
check "an unknown name has no values" "" quillomar-cli write /dev/ttyUSB0 --set bogus = ""
check "NAME = VALUE is no positional" "1500 2100 2500 500 900" \
    quillomar-cli test --set max-power = 8 /dev/ttyUSB0 ""
check "a second --set" "$params" quillomar-cli write /dev/ttyUSB0 --set max-power = 8 --set ""
check "more settings after one --set" "soft-start=" quillomar-cli write /dev/ttyUSB0 --set max-power = 8 so
check "a value of a later setting" "soft-start=off soft-start=on" \
    quillomar-cli write /dev/ttyUSB0 --set max-power=8 soft-start=
check "a port after settings" "/dev/ttyUSB0 /dev/ttyUSB1" \
    quillomar-cli write /dev/ttyACM0 --set max-power = 8 /dev/ttyU
check "read -o: any file" "fw notes.txt sub wing.bat" quillomar-cli read /dev/ttyUSB0 -o ""
check "--backup: folders" "fw sub" quillomar-cli write /dev/ttyUSB0 --backup ""
check "upgrade: the port" "$ports" quillomar-cli upgrade ""
check "upgrade: folders, then the image" "fw sub" quillomar-cli upgrade /dev/ttyUSB0 ""
check "upgrade: only Quillomar.bin" "fw/Quillomar.bin" quillomar-cli upgrade /dev/ttyUSB0 fw/
check "upgrade takes nothing more" "" quillomar-cli upgrade /dev/ttyUSB0 fw/Quillomar.bin ""
check "test: the window's widths" "1500 2100 2500 500 900" quillomar-cli test /dev/ttyUSB0 ""
check "test: --hold" "1 10 2 5" quillomar-cli test /dev/ttyUSB0 1500 --hold ""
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
