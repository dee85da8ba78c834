#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Qt 5.15.8 (qtbase and qtserialport) for 64-bit Windows with
# MinGW-w64 into a cache outside the checkout, keyed by the sources' hashes
# and the options below, so a second run only prints where it is.
#
#   tools/windows/build-qt.sh           prints the prefix of the Qt that ships
#   tools/windows/build-qt.sh --wine    prints the folder of the serial module
#                                       the Wine rows use (see wine/README)
#
# QUILLOMAR_WIN_SOURCES names the folder with the two archives (default:
# ../shared/third_party next to the checkout). QUILLOMAR_WIN_CACHE names the
# cache (default: ${XDG_CACHE_HOME:-$HOME/.cache}/quillomar-win). Logs go to
# stderr; the one line on stdout is the path.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
# shellcheck source=tools/windows/common.sh
source "$here/common.sh"

want_wine=0
case "${1:-}" in
"") ;;
--wine) want_wine=1 ;;
*)
    echo "usage: $0 [--wine]" >&2
    exit 2
    ;;
esac

qtbase_archive="$(win_sources)/qtbase-opensource-src_5.15.8+dfsg.orig.tar.xz"
serialport_archive="$(win_sources)/qtserialport-5.15.8.tar.gz"
for f in "$qtbase_archive" "$serialport_archive"; do
    [[ -r $f ]] || {
        echo "build-qt.sh: missing $f (set QUILLOMAR_WIN_SOURCES)" >&2
        exit 1
    }
done

# Only what the program and its tests load. The Debian tarball lacks the
# third-party folders of tablet input, SQLite and ICU; OpenGL and D-Bus are
# not used by the program.
configure_options=(
    -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32-
    -opensource -confirm-license -release -shared
    -nomake examples -nomake tests
    -no-icu -no-feature-sql -no-feature-tabletevent -no-opengl -no-dbus
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype
    # No link time in the DLLs' headers.
    "QMAKE_LFLAGS+=-Wl,--no-insert-timestamp"
)
# Nor the folder Qt was built in: its source paths (__FILE__) start at the
# top of the archive. The folder differs per run, so it is not in the key.
prefix_map() { # <work folder>
    echo "QMAKE_CFLAGS+=-ffile-prefix-map=$1/=" "QMAKE_CXXFLAGS+=-ffile-prefix-map=$1/="
}

compiler_version="$(x86_64-w64-mingw32-g++-posix -dumpfullversion)"
key="$(
    {
        sha256sum <"$qtbase_archive"
        sha256sum <"$serialport_archive"
        echo "${configure_options[*]}"
        prefix_map "<work>"
        echo "$compiler_version"
    } | sha256sum | cut -c1-16
)"
cache="$(win_cache)"
qt_prefix="$cache/qt-$key"
mkdir -p "$cache"

# Several runs at once wait for one build.
exec 9>"$cache/qt-$key.lock"
flock 9

# The win32-g++ spec calls <prefix>g++; the posix-thread compilers have
# their own names.
posix_tools="$cache/posix-tools"
mkdir -p "$posix_tools"
for tool in gcc g++; do
    ln -sf "$(command -v "x86_64-w64-mingw32-$tool-posix")" "$posix_tools/x86_64-w64-mingw32-$tool"
done
export PATH="$posix_tools:$PATH"

jobs="${QUILLOMAR_JOBS:-$(nproc)}"

build_serialport() { # <source folder> <qt prefix> <build folder>
    local src="$1" prefix="$2" build="$3"
    # qmake makes the module headers only inside a git checkout.
    mkdir -p "$src/.git" "$build"
    (cd "$build" && "$prefix/bin/qmake" "$src/qtserialport.pro" && make -j"$jobs") >&2
}

if [[ ! -e "$qt_prefix/.complete" ]]; then
    echo "build-qt.sh: building Qt into $qt_prefix (first run; minutes)" >&2
    start=$SECONDS
    rm -rf "$qt_prefix"
    work="$(mktemp -d "$cache/work.XXXXXX")"
    trap 'rm -rf "$work"' EXIT
    tar -xJf "$qtbase_archive" -C "$work"
    mkdir -p "$work/qtbase-build"
    (
        cd "$work/qtbase-build"
        # shellcheck disable=SC2046 # two assignments, no spaces inside
        "$work/qtbase-everywhere-src-5.15.8/configure" -prefix "$qt_prefix" "${configure_options[@]}" $(prefix_map "$work")
        make -j"$jobs"
        make install
    ) >&2
    tar -xzf "$serialport_archive" -C "$work"
    serialport_src="$(find "$work" -maxdepth 2 -name qtserialport.pro -printf '%h\n' | head -n1)"
    build_serialport "$serialport_src" "$qt_prefix" "$work/serialport-build"
    (cd "$work/serialport-build" && make install) >&2
    echo "$((SECONDS - start))" >"$qt_prefix/build-seconds"
    touch "$qt_prefix/.complete"
    rm -rf "$work"
    trap - EXIT
    echo "build-qt.sh: Qt built in $((SECONDS - start)) s" >&2
fi

if [[ $want_wine == 0 ]]; then
    echo "$qt_prefix"
    exit 0
fi

# The serial module for the Wine rows: the same sources with the patch in
# tools/windows/wine, built against the Qt above. Only its DLL is used; the
# headers and the rest are the shipped ones.
patch_file="$here/wine/qtserialport-wine.patch"
wine_key="$(cat <(echo "$key") "$patch_file" | sha256sum | cut -c1-16)"
wine_dir="$cache/serialport-wine-$wine_key"
if [[ ! -e "$wine_dir/.complete" ]]; then
    rm -rf "$wine_dir"
    work="$(mktemp -d "$cache/work.XXXXXX")"
    trap 'rm -rf "$work"' EXIT
    tar -xzf "$serialport_archive" -C "$work"
    serialport_src="$(find "$work" -maxdepth 2 -name qtserialport.pro -printf '%h\n' | head -n1)"
    patch -d "$serialport_src" -p1 <"$patch_file" >&2
    build_serialport "$serialport_src" "$qt_prefix" "$work/serialport-build"
    mkdir -p "$wine_dir"
    cp "$work/serialport-build/lib/Qt5SerialPort.dll" "$wine_dir/"
    touch "$wine_dir/.complete"
    rm -rf "$work"
    trap - EXIT
fi
echo "$wine_dir"
