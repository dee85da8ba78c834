#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the Windows build under Wine against the native emulator: the unit
# tests, then the console program's rows (tools/windows/wine/cli-rows.txt)
# and the rows of tools/windows/wine/rows.txt driven through the window's
# widgets, once with whole delivery and once behind each adapter profile
# named in QUILLOMAR_WINE_PROFILES (default: ftdi).
#
# Needs build-win/test from `tools/windows/build.sh --tests`. Wine is a
# stand-in here: the pty shim and the Wine-only serial module
# (build-qt.sh --wine) are used by these rows and never shipped.
# QUILLOMAR_WIN_SKIP_SETUP=1 skips the package installation.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
out="$repo/build-win"
work="$out/wine"
profiles=(whole ${QUILLOMAR_WINE_PROFILES:-ftdi})

if [[ ${QUILLOMAR_WIN_SKIP_SETUP:-0} != 1 ]]; then
    bash "$repo/tools/setup-debian.sh"
    bash "$here/setup-debian.sh"
fi
[[ -x "$out/test/run/quillomar-driven.exe" && -x "$out/test/run/quillomar-cli.exe" ]] || {
    echo "wine-e2e.sh: run tools/windows/build.sh --tests first" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    [[ -n ${WINEPREFIX:-} ]] && "$WINESERVER" -k 2>/dev/null || true
}
trap cleanup EXIT

# The native side: the peer and the shim.
cmake -S "$repo" -B "$out/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLOMAR_TESTS=OFF \
    -DQUILLOMAR_WINE_PEER=ON >/dev/null
cmake --build "$out/native" -j"$(nproc)" --target quillomar-wine-peer >/dev/null
peer="$out/native/quillomar-wine-peer"
gcc -shared -fPIC -O2 -Wall -Wextra -Werror -o "$work/ptyshim.so" "$here/wine/ptyshim.c" -ldl

# The Wine-only serial module goes into the test folder, never the zip.
serial_dir="$(bash "$here/build-qt.sh" --wine)"
cp "$serial_dir/Qt5SerialPort.dll" "$out/test/run/"

# A display of our own, and a fresh prefix in which COM5 is the peer's
# pseudo-terminal, reached through a link the runs point anew.
exec 5> >(cat >"$work/display")
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || {
    echo "wine-e2e.sh: Xvfb did not start" >&2
    exit 1
}
export DISPLAY=":$(head -n1 "$work/display")"
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
export WINESERVER=/usr/lib/wine/wineserver64 WINEDLLOVERRIDES="mscoree,mshtml="
shim="$work/ptyshim.so"
wine() { LD_PRELOAD="$shim" /usr/lib/wine/wine64 "$@"; }
winpath() { echo "Z:$1"; }

port=COM5
ln -sfn /dev/null "$work/com5"
wine wineboot -i >"$work/wineboot.log" 2>&1
wine reg add 'HKLM\Software\Wine\Ports' /v "$port" /d "$work/com5" /f >/dev/null
"$WINESERVER" -w

# What ships: the zip, unpacked into an empty folder, starts with every DLL
# it needs; the installer puts the program and its Start-menu entry in place.
# The version build.sh packed (1.0.0-dirty from a tree with uncommitted changes).
version="$(head -n1 "$out/program/quillomar-version.txt")"
mkdir -p "$work/zip"
(cd "$work/zip" && unzip -q "$out/quillomar-$version-win64.zip")
WINEDEBUG=err+module timeout 15 env LD_PRELOAD="$shim" /usr/lib/wine/wine64 \
    "$work/zip/quillomar-$version-win64/quillomar.exe" >"$work/zip.log" 2>&1 || true
failed=0
if grep -q 'err:module' "$work/zip.log"; then
    echo "wine-e2e.sh: the zip's program misses DLLs:" >&2
    cat "$work/zip.log" >&2
    failed=1
fi
# The console program from the zip, on the Qt that ships: it starts, prints
# its version and ends.
cli_status=0
WINEDEBUG=err+module timeout 30 env LD_PRELOAD="$shim" /usr/lib/wine/wine64 \
    "$work/zip/quillomar-$version-win64/quillomar-cli.exe" --version >"$work/zip-cli.out" 2>"$work/zip-cli.log" ||
    cli_status=$?
if [[ $cli_status != 0 ]] || grep -q 'err:module' "$work/zip-cli.log" || ! grep -qF "$version" "$work/zip-cli.out"; then
    echo "wine-e2e.sh: the zip's quillomar-cli.exe --version failed (exit $cli_status):" >&2
    cat "$work/zip-cli.out" "$work/zip-cli.log" >&2
    failed=1
fi
wine "$out/quillomar-$version-win64-setup.exe" /S
installed="$WINEPREFIX/drive_c/Program Files/Quillomar"
for f in "$installed/quillomar.exe" "$installed/quillomar-cli.exe" "$installed/platforms/qwindows.dll" \
    "$installed/uninstall.exe" \
    "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quillomar.lnk"; do
    [[ -e $f ]] || {
        echo "wine-e2e.sh: the installer left out $f" >&2
        failed=1
    }
done
# The uninstaller takes both programs away. It runs on from a copy of itself
# in the temporary folder; the wineserver waits for that copy to end.
wine "$installed/uninstall.exe" /S
"$WINESERVER" -w
for f in "$installed/quillomar.exe" "$installed/quillomar-cli.exe" \
    "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quillomar.lnk"; do
    [[ ! -e $f ]] || {
        echo "wine-e2e.sh: the uninstaller left $f" >&2
        failed=1
    }
done
"$WINESERVER" -k 2>/dev/null || true
"$WINESERVER" -w
[[ $failed == 0 ]] && echo "wine-e2e.sh: the zip starts, the installer installs, the uninstaller removes"

# The unit tests, through CTest with wine/run-test.sh.
export WINEPATH
WINEPATH="$(winpath "$out/test/run")"
LD_PRELOAD="$shim" ctest --test-dir "$out/test" -L unit --output-on-failure -j"$(nproc)" || failed=1

# The rows' frames, from the tests' fixtures.
declare -A expected
while IFS='=' read -r key value; do expected[$key]=$value; done < <("$peer" --expected)
zeros="$(printf '0%.0s' $(seq 172))"
expected[CONNECT_FRAME]="5aa5fe00${zeros}fd01"
expected[READ_FRAME]="5aa50200${zeros}0101"
expected[DISCONNECT_FRAME]="5aa5fc00${zeros}fb01"

# Starts the peer for a run: <frame log> <control folder> <profile> <output
# prefix>. Sets peer_pid and points COM5's link at the peer's pseudo-terminal.
start_peer() {
    "$peer" --frames "$1" --control "$2" --adapter "$3" >"$4.out" 2>"$4.log" &
    peer_pid=$!
    pids+=("$peer_pid")
    for _ in $(seq 100); do [[ -s "$4.out" ]] && break; sleep 0.1; done
    ln -sfn "$(head -n1 "$4.out")" "$work/com5"
}

# The console program's rows (see wine/cli-rows.txt), with quillomar-cli.exe
# in the test folder (the Wine-only serial module beside it).
run_cli_rows() { # <run folder> <profile>
    local run="$1" profile="$2" rows="$1/cli-rows.txt" frames="$1/cli-frames.log"
    local stdout="$1/cli.out" stderr="$1/cli.err" line verb arg command="" code=0 seen=0 bad=0
    local -a args
    sed -e "s|@PORT@|$port|g" -e "s|@VERSION@|$version|g" "$here/wine/cli-rows.txt" >"$rows"
    for key in "${!expected[@]}"; do sed -i "s|@$key@|${expected[$key]}|g" "$rows"; done
    mkdir -p "$run/cli-control"
    start_peer "$frames" "$run/cli-control" "$profile" "$run/cli-peer"
    row_fail() {
        echo "wine-e2e.sh: quillomar-cli.exe $command ($profile): $*" >&2
        sed 's/^/    stderr: /' "$stderr" >&2
        bad=1
    }
    while IFS= read -r line; do
        [[ -z $line || $line == '#'* ]] && continue
        verb=${line%% *}
        arg=""
        [[ $line == *" "* ]] && arg=${line#* }
        case $verb in
        run)
            command=$arg
            read -ra args <<<"$arg"
            seen=$(wc -l <"$frames")
            code=0
            timeout 30 env LD_PRELOAD="$shim" /usr/lib/wine/wine64 "$out/test/run/quillomar-cli.exe" "${args[@]}" \
                >"$stdout" 2>"$stderr" || code=$?
            ;;
        status) [[ $code == "$arg" ]] || row_fail "exit status $code, expected $arg" ;;
        line) tr -d '\r' <"$stdout" | grep -qxE -- "$arg" || row_fail "no line of stdout matches $arg: $(cat "$stdout")" ;;
        json | json-some) python3 "$here/wine/cli-json.py" "$verb" "$arg" <"$stdout" || row_fail "stdout" ;;
        frames)
            local got
            got=$(tail -n +"$((seen + 1))" "$frames" | paste -sd, -)
            [[ $got == "$arg" ]] || row_fail "frames were '$got', expected '$arg'"
            ;;
        *) row_fail "unknown verb $verb" ;;
        esac
    done <"$rows"
    kill "$peer_pid" 2>/dev/null || true
    return "$bad"
}

# The last run is German (rows-de.txt, whole delivery).
for name in "${profiles[@]}" de; do
    profile=$name rows=rows.txt language=()
    if [[ $name == de ]]; then
        profile=whole rows=rows-de.txt language=(LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8)
    fi
    run="$work/run-$name"
    mkdir -p "$run"
    if [[ $name != de ]]; then
        start=$SECONDS
        if run_cli_rows "$run" "$profile"; then
            echo "wine-e2e.sh: quillomar-cli.exe rows behind $profile delivery passed in $((SECONDS - start)) s"
        else
            echo "wine-e2e.sh: quillomar-cli.exe rows behind $profile delivery FAILED; see $run" >&2
            failed=1
        fi
        "$WINESERVER" -k 2>/dev/null || true
        "$WINESERVER" -w
    fi

    mkdir -p "$run/Firmware ü 固件"
    printf "$(sed 's/../\\x&/g' <<<"${expected[IMAGE]}")" >"$run/Firmware ü 固件/Quillomar.bin"
    script="$run/rows.txt"
    sed -e "s|@PORT@|$port|g" -e "s|@WORK@|$(winpath "$run")|g" "$here/wine/$rows" >"$script"
    for key in "${!expected[@]}"; do sed -i "s|@$key@|${expected[$key]}|g" "$script"; done

    start_peer "$run/frames.log" "$run" "$profile" "$run/peer"

    echo "wine-e2e.sh: rows $name"
    start=$SECONDS
    status=0
    QUILLOMAR_DRIVER_SCRIPT="$(winpath "$script")" QUILLOMAR_DRIVER_REPORT="$(winpath "$run/report.txt")" \
        timeout 600 env "${language[@]}" LD_PRELOAD="$shim" /usr/lib/wine/wine64 "$out/test/run/quillomar-driven.exe" >"$run/program.log" 2>&1 || status=$?
    kill "$peer_pid" 2>/dev/null || true
    # The next run starts on a new wineserver, with the port map made anew.
    "$WINESERVER" -k 2>/dev/null || true
    "$WINESERVER" -w
    cat "$run/report.txt" 2>/dev/null || true
    if [[ $status != 0 ]]; then
        echo "wine-e2e.sh: rows $name FAILED (exit $status); see $run" >&2
        failed=1
    else
        echo "wine-e2e.sh: rows $name passed in $((SECONDS - start)) s"
    fi
done
exit "$failed"
