#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the udev rule for USB-serial adapters: its lines, and what udev
# makes of it. Run as root (or anyone allowed a user namespace); installs
# udev when udevadm is missing and it runs as root.
#
# Usage: tools/ci/udev-check.sh [RULES_FILE]   (default packaging/60-quillomar-serial.rules)
#
# 1. The lines: nothing but the fixed frame and one line per allowed
#    vendor:product pair (exactly the allowed set) and the ttyACM line.
# 2. udev itself: Debian 12's udevadm (systemd 252) has no "verify", and
#    "test" needs a device in sysfs; so a private mount namespace gets a
#    fake sysfs with USB-serial devices in it, the rule joins the system's
#    rules, and "udevadm test" runs the whole set over each device. Allowed
#    adapters must come out tagged uaccess, with ID_MM_DEVICE_IGNORE=1 and
#    the uaccess builtin run (73-seat-late.rules comes after us); any other
#    device must come out with none of that. Nothing outside the namespace
#    is touched.
set -euo pipefail
if (($# > 0)); then
    rules=$(realpath "$1")
else
    rules=$(realpath "$(dirname "$0")/../../packaging/60-quillomar-serial.rules")
fi
[[ -f $rules ]] || {
    echo "udev-check: no such file: $rules" >&2
    exit 1
}
failures=0
fail() {
    echo "udev-check: FAIL: $*" >&2
    failures=$((failures + 1))
}

allowed="0403:6001 0403:6010 0403:6014 0403:6015 1a86:5523 1a86:7523 10c4:ea60 067b:2303"

# --- the lines -------------------------------------------------------------
name=$(basename "$rules")
# uaccess is applied by 73-seat-late.rules; a tag added after it does nothing.
[[ $name < 73-seat-late.rules && $name == [0-9][0-9]-*.rules ]] ||
    fail "$name does not sort before 73-seat-late.rules"

pairs=()
while IFS= read -r line; do
    case $line in
    'ACTION=="remove", GOTO="quillomar_serial_end"' | 'SUBSYSTEM!="tty", GOTO="quillomar_serial_end"' | \
        'KERNEL=="ttyACM[0-9]*", SUBSYSTEMS=="usb", GOTO="quillomar_serial"' | \
        'GOTO="quillomar_serial_end"' | 'LABEL="quillomar_serial"' | 'LABEL="quillomar_serial_end"' | \
        'TAG+="uaccess", ENV{ID_MM_DEVICE_IGNORE}="1"') ;;
    *)
        if [[ $line =~ ^ATTRS\{idVendor\}==\"([0-9a-f]{4})\",\ ATTRS\{idProduct\}==\"([0-9a-f]{4})\",\ GOTO=\"quillomar_serial\"$ ]]; then
            pairs+=("${BASH_REMATCH[1]}:${BASH_REMATCH[2]}")
        else
            fail "unexpected line: $line"
        fi
        ;;
    esac
done < <(grep -vE '^[[:space:]]*(#|$)' "$rules")
listed=$(printf '%s\n' "${pairs[@]}" | sort)
expected=$(tr ' ' '\n' <<<"$allowed" | sort)
if [[ $listed != "$expected" ]]; then
    fail "the rule matches $(echo "$listed" | tr '\n' ' ')but the allowed adapters are $(echo "$expected" | tr '\n' ' ')"
    diff <(echo "$expected") <(echo "$listed") >&2 || true
fi
for fixed in 'ACTION=="remove", GOTO="quillomar_serial_end"' 'SUBSYSTEM!="tty", GOTO="quillomar_serial_end"' \
    'KERNEL=="ttyACM[0-9]*", SUBSYSTEMS=="usb", GOTO="quillomar_serial"' 'LABEL="quillomar_serial"' \
    'TAG+="uaccess", ENV{ID_MM_DEVICE_IGNORE}="1"' 'LABEL="quillomar_serial_end"'; do
    grep -qxF -- "$fixed" "$rules" || fail "the rule lacks: $fixed"
done
echo "udev-check: lines: the rule names exactly $allowed and ttyACM"

# --- udev over fake devices --------------------------------------------------
if ! command -v udevadm >/dev/null; then
    if ((EUID != 0)); then
        fail "udevadm is missing; run as root or apt-get install udev"
        exit 1
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends udev >/dev/null ||
        { apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends udev >/dev/null; }
fi
echo "udev-check: $(udevadm --version | head -n1) (udevadm verify: $(udevadm verify --help >/dev/null 2>&1 && echo yes || echo no))"

# With verify (systemd 253 and later) the rule's syntax is checked as well.
if udevadm verify --help >/dev/null 2>&1; then
    udevadm verify --resolve-names=never "$rules" || fail "udevadm verify rejects $name"
fi

# Devices: name, USB vendor, product, kernel name, the parent ("usb" or
# "platform"), and whether the rule must take it.
devices=(
    "ft232r   0403 6001 ttyUSB0 usb yes"
    "ft2232   0403 6010 ttyUSB1 usb yes"
    "ft232h   0403 6014 ttyUSB2 usb yes"
    "ft231x   0403 6015 ttyUSB3 usb yes"
    "ch340    1a86 7523 ttyUSB4 usb yes"
    "ch341    1a86 5523 ttyUSB5 usb yes"
    "cp210x   10c4 ea60 ttyUSB6 usb yes"
    "pl2303   067b 2303 ttyUSB7 usb yes"
    "cdc-acm  2e8a 000a ttyACM0 usb yes"
    "ft4232h  0403 6011 ttyUSB8 usb no"
    "ch340-ish 1a86 7522 ttyUSB9 usb no"
    "other-vendor-ftdi-product 1234 6001 ttyUSB10 usb no"
    "other-vendor-cp210x-product 0404 ea60 ttyUSB11 usb no"
    "pl2303-sibling 067b 23a3 ttyUSB12 usb no"
    "acm-not-on-usb - - ttyACM1 platform no"
    "uart-not-on-usb - - ttyS1 platform no"
)

# Runs inside the namespace: builds the fake sysfs and prints, per device and
# action, "name action tagged ignore builtin" as yes/no.
inside() {
    set -euo pipefail
    local rules=$1 scratch=$2
    shift 2
    # /dev and /run of our own, so udevadm's links and database stay here;
    # /dev/null is carried over.
    touch "$scratch/null"
    mount --bind /dev/null "$scratch/null"
    mount -t tmpfs none /dev
    touch /dev/null
    mount --bind "$scratch/null" /dev/null
    mount -t tmpfs none /run
    mkdir -p "$scratch/rules.d"
    cp "$rules" "$scratch/rules.d/"
    mount --bind "$scratch/rules.d" /etc/udev/rules.d
    mount -t tmpfs none /sys
    mkdir -p /sys/bus/usb/devices /sys/bus/usb-serial/devices /sys/bus/platform/devices /sys/class/tty \
        /sys/devices/platform
    local n=0 entry device vendor product kernel parent expect base node
    for entry in "$@"; do
        read -r device vendor product kernel parent expect <<<"$entry"
        n=$((n + 1))
        if [[ $parent == usb ]]; then
            base=/sys/devices/pci0000:00/0000:00:14.0/usb1/1-$n
            mkdir -p "$base/1-$n:1.0"
            echo "$vendor" >"$base/idVendor"
            echo "$product" >"$base/idProduct"
            printf 'DEVTYPE=usb_device\nPRODUCT=%x/%x/100\n' "0x$vendor" "0x$product" >"$base/uevent"
            ln -s /sys/bus/usb "$base/subsystem"
            printf 'DEVTYPE=usb_interface\nINTERFACE=255/0/0\n' >"$base/1-$n:1.0/uevent"
            ln -s /sys/bus/usb "$base/1-$n:1.0/subsystem"
            base=$base/1-$n:1.0
            if [[ $kernel == ttyUSB* ]]; then
                mkdir -p "$base/$kernel"
                : >"$base/$kernel/uevent"
                ln -s /sys/bus/usb-serial "$base/$kernel/subsystem"
                base=$base/$kernel
            fi
        else
            base=/sys/devices/platform/fake.$n
            mkdir -p "$base"
            : >"$base/uevent"
            ln -s /sys/bus/platform "$base/subsystem"
        fi
        node=$base/tty/$kernel
        mkdir -p "$node"
        printf 'MAJOR=188\nMINOR=%d\nDEVNAME=%s\n' "$n" "$kernel" >"$node/uevent"
        ln -s /sys/class/tty "$node/subsystem"
        ln -s "$node" "/sys/class/tty/$kernel"
        for action in add change; do
            out=$(SYSTEMD_DEVICE_VERIFY_SYSFS=0 udevadm test --action="$action" "$node" 2>&1) || {
                echo "$device $action error"
                echo "$out" | tail -n 20 >&2
                continue
            }
            printf '%s %s %s %s %s\n' "$device" "$action" \
                "$(grep -q '^CURRENT_TAGS=.*:uaccess:' <<<"$out" && echo yes || echo no)" \
                "$(grep -qx 'ID_MM_DEVICE_IGNORE=1' <<<"$out" && echo yes || echo no)" \
                "$(grep -qx "run: 'uaccess'" <<<"$out" && echo yes || echo no)"
            # Our own rule file must have been read, and without complaint.
            grep -q "Reading rules file: /etc/udev/rules.d/$(basename "$rules")" <<<"$out" ||
                echo "$device $action not-read"
            if grep -E "$(basename "$rules")" <<<"$out" | grep -viE '^Reading rules file' | grep -qiE 'invalid|error|fail|ignor'; then
                echo "$device $action complaint"
                if ((n == 1)) && [[ $action == add ]]; then
                    grep -F "$(basename "$rules")" <<<"$out" | grep -v '^Reading rules file' >&2
                fi
            fi
        done
    done
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if ((EUID == 0)); then
    namespace=(unshare --mount --propagation private)
else
    namespace=(unshare --user --map-root-user --mount --propagation private)
fi
results=$("${namespace[@]}" bash -c "$(declare -f inside); inside \"\$@\"" _ "$rules" "$scratch" "${devices[@]}") ||
    fail "the namespace could not be set up"

printf '%-28s %-7s %-8s %-20s %s\n' device action uaccess ID_MM_DEVICE_IGNORE "builtin uaccess"
for entry in "${devices[@]}"; do
    read -r device _ _ _ _ expect <<<"$entry"
    for action in add change; do
        row=$(grep -E "^$device $action (yes|no|error)( |$)" <<<"$results" | head -n1 || true)
        read -r _ _ tagged ignored builtin <<<"${row:-- - none none none}"
        printf '%-28s %-7s %-8s %-20s %s\n' "$device" "$action" "$tagged" "$ignored" "$builtin"
        if [[ $tagged == error || $tagged == none ]]; then
            fail "$device ($action): udevadm test gave no result"
        elif [[ $expect == yes && "$tagged $ignored $builtin" != "yes yes yes" ]]; then
            fail "$device ($action) is an allowed adapter but did not come out tagged uaccess, with the builtin run and ID_MM_DEVICE_IGNORE=1"
        elif [[ $expect == no && "$tagged $ignored $builtin" != "no no no" ]]; then
            fail "$device ($action) is not an allowed adapter but the rule took it"
        fi
    done
done
# Lines other than the result rows: a device the rule file was not read for
# or complained about.
others=$(grep -vE '^[^ ]+ (add|change) (yes|no) (yes|no) (yes|no)$' <<<"$results" || true)
[[ -z $others ]] || fail "udevadm: $(tr '\n' ';' <<<"$others")"

if ((failures > 0)); then
    echo "udev-check: $failures failure(s)" >&2
    exit 1
fi
echo "udev-check: OK ($name)"
