#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the packages twice from this tree and compares the bytes: each time
# from a copy in another folder (other depth and names), without .git (the
# date comes from source-date-epoch, as in a source archive), the second a
# little later with every file's time set anew. Only what the packages hold
# is built. On a difference diffoscope shows where; without it only the
# listings are compared, and a line says so.
#
# Usage: tools/ci/repro-check.sh [deb|windows]
#   deb      the Debian package (default); where this runs as root the
#            second build runs as user nobody
#   windows  the zip and the installer (tools/windows/build.sh, on the Qt in
#            the cache, which build.sh --tests or build-qt.sh makes first)
set -euo pipefail
cd "$(dirname "$0")/../.."
what=${1:-deb}
case $what in
deb | windows) ;;
*)
    echo "usage: $0 [deb|windows]" >&2
    exit 2
    ;;
esac

fail() {
    echo "repro-check: FAIL: $*" >&2
    exit 1
}

epoch=$(git log -1 --format=%ct) || fail "not a git checkout: nothing to copy from"
if ! git diff-index --quiet HEAD --; then
    echo "repro-check: the tree has uncommitted changes; both copies carry them"
fi
if [[ $what == windows ]]; then
    # The same archives and Qt for both copies.
    # shellcheck disable=SC2034 # common.sh's win_sources looks beside it
    repo=$PWD
    # shellcheck source=tools/windows/common.sh
    source tools/windows/common.sh
    QUILLOMAR_WIN_SOURCES=$(win_sources)
    QUILLOMAR_WIN_CACHE=$(win_cache)
    export QUILLOMAR_WIN_SOURCES QUILLOMAR_WIN_CACHE
fi

scratch=$(mktemp -d)
chmod 755 "$scratch"
trap 'rm -rf "$scratch"' EXIT

# <folder> keep|touch [user]: a copy of the tracked and new files, their
# times kept or set to now (tar -m), then the packages.
build_copy() {
    local src=$1 times=$2 user=${3:-}
    mkdir -p "$src"
    local keep_times=()
    [[ $times == touch ]] && keep_times=(-m)
    # shellcheck disable=SC2016 # $1 is the inner shell's
    git ls-files -z --cached --others --exclude-standard |
        xargs -0 -I{} sh -c 'test -e "$1" && printf "%s\0" "$1"' _ {} |
        tar -c --null -T - | tar -x "${keep_times[@]}" -C "$src"
    # What git archive writes into the file.
    echo "$epoch" >"$src/source-date-epoch"
    local run=(bash -c)
    if [[ -n $user ]]; then
        chown -R "$user:" "$src"
        run=(setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups
            env HOME="$src" USER="$user" LOGNAME="$user" bash -c)
    elif [[ $times == touch ]]; then
        # Not another account (the Qt cache is this user's), but other names.
        run=(env HOME="$src" USER=quillomar-second LOGNAME=quillomar-second bash -c)
    fi
    # shellcheck disable=SC2016 # expanded by the inner shell
    "${run[@]}" 'set -e
        cd "$1"
        unset SOURCE_DATE_EPOCH
        if [ "$2" = windows ]; then
            QUILLOMAR_WIN_SKIP_SETUP=1 bash tools/windows/build.sh >/dev/null
            exit
        fi
        cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUILLOMAR_TESTS=OFF -DQUILLOMAR_QT_VERSION=5 \
            -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
        cmake --build build -j"$(nproc)" --target quillomar quillomar-cli >/dev/null
        cd build && cpack -G DEB >/dev/null' _ "$src" "$what" || fail "the build in $src failed"
}

# The packages a build in <folder> made.
packages() {
    if [[ $what == deb ]]; then
        ls "$1"/build/quillomar_*.deb
    else
        ls "$1"/build-win/quillomar-*-win64.zip "$1"/build-win/quillomar-*-win64-setup.exe
    fi
}

first=$scratch/a/quillomar
second=$scratch/bb/other-folder/src
echo "repro-check: first build ($what) in $first"
build_copy "$first" keep
sleep 2
second_user=
if [[ $what == deb ]] && ((EUID == 0)) && id nobody >/dev/null 2>&1; then
    second_user=nobody
fi
echo "repro-check: second build ($what) in $second${second_user:+ as $second_user}"
build_copy "$second" touch "$second_user"

mapfile -t made_a < <(packages "$first")
mapfile -t made_b < <(packages "$second")
((${#made_a[@]} > 0)) || fail "the first build made no package"
[[ "${made_a[*]##*/}" == "${made_b[*]##*/}" ]] || fail "the names differ: ${made_a[*]##*/} and ${made_b[*]##*/}"
status=0
for i in "${!made_a[@]}"; do
    a=${made_a[i]} b=${made_b[i]}
    if cmp -s "$a" "$b"; then
        echo "repro-check: OK, $(basename "$a") the same twice: $(sha256sum <"$a" | cut -d' ' -f1)"
        continue
    fi
    status=1
    echo "repro-check: $(basename "$a") differs between the two builds" >&2
    if command -v diffoscope >/dev/null; then
        diffoscope --no-progress "$a" "$b" || true
    else
        echo "repro-check: diffoscope not installed, so no report (apt-get install diffoscope); the listings:" >&2
        case $a in
        *.deb) diff <(dpkg-deb -c "$a") <(dpkg-deb -c "$b") || true ;;
        *.zip) diff <(unzip -Zl "$a") <(unzip -Zl "$b") || true ;;
        *) cmp -l "$a" "$b" | head -20 || true ;;
        esac
    fi
done
((status == 0)) || fail "not reproducible"
