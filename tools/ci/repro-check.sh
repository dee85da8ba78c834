#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice from this tree and compares the bytes: each
# time from a copy in another folder (different depth and name), without .git
# (the date comes from source-date-epoch, as in a source archive), the second
# a little later with every file touched anew, under another user where this
# runs as root. Only the two programs are built. On a difference diffoscope
# shows where; without diffoscope the listing of both packages is compared.
#
# Usage: tools/ci/repro-check.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$PWD

fail() {
    echo "repro-check: FAIL: $*" >&2
    exit 1
}

epoch=$(git log -1 --format=%ct) || fail "not a git checkout: nothing to copy from"
if ! git diff-index --quiet HEAD --; then
    echo "repro-check: the tree has uncommitted changes; both copies carry them"
fi

scratch=$(mktemp -d)
chmod 755 "$scratch"
trap 'rm -rf "$scratch"' EXIT

# <folder> keep|touch [user]: a copy of the tracked and new files, their
# times kept or set to now (tar -m), then the package.
build_copy() {
    local src=$1 times=$2 user=${3:-}
    mkdir -p "$src"
    local keep_times=()
    [[ $times == touch ]] && keep_times=(-m)
    git ls-files -z --cached --others --exclude-standard |
        xargs -0 -I{} sh -c 'test -e "$1" && printf "%s\0" "$1"' _ {} |
        tar -c --null -T - | tar -x "${keep_times[@]}" -C "$src"
    # What git archive writes into the file.
    echo "$epoch" >"$src/source-date-epoch"
    local run=(bash -c)
    if [[ -n $user ]]; then
        chown -R "$user:" "$src"
        run=(setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups env HOME="$src" USER="$user" LOGNAME="$user" bash -c)
    fi
    # shellcheck disable=SC2016 # expanded by the inner shell
    "${run[@]}" 'set -e
        cd "$1"
        unset SOURCE_DATE_EPOCH
        cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUILLOMAR_TESTS=OFF -DQUILLOMAR_QT_VERSION=5 \
            -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
        cmake --build build -j"$(nproc)" --target quillomar quillomar-cli >/dev/null
        cd build && cpack -G DEB >/dev/null' _ "$src" || fail "the build in $src failed"
}

first=$scratch/a/quillomar
second=$scratch/bb/other-folder/src
echo "repro-check: first build in $first"
build_copy "$first" keep
sleep 2
second_user=
if ((EUID == 0)) && id nobody >/dev/null 2>&1; then
    second_user=nobody
fi
echo "repro-check: second build in $second${second_user:+ as $second_user}"
build_copy "$second" touch "$second_user"

deb_a=$(ls "$first"/build/quillomar_*.deb)
deb_b=$(ls "$second"/build/quillomar_*.deb)
[[ $(basename "$deb_a") == $(basename "$deb_b") ]] || fail "the names differ: $(basename "$deb_a") and $(basename "$deb_b")"
if cmp -s "$deb_a" "$deb_b"; then
    echo "repro-check: OK, $(basename "$deb_a") the same twice: $(sha256sum <"$deb_a" | cut -d' ' -f1)"
    exit 0
fi
echo "repro-check: $(basename "$deb_a") differs between the two builds" >&2
if command -v diffoscope >/dev/null; then
    diffoscope --no-progress "$deb_a" "$deb_b" || true
else
    echo "repro-check: diffoscope not installed: no report, only the listings (apt-get install diffoscope)" >&2
    diff <(dpkg-deb -c "$deb_a") <(dpkg-deb -c "$deb_b") || true
fi
fail "the package is not reproducible"
