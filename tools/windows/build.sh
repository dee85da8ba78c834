#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quillomar for 64-bit Windows on Debian 12 and packs it:
#   build-win/quillomar-<version>-win64.zip        the program's folder, with
#                                                  the window and the console
#                                                  program
#   build-win/quillomar-<version>-win64-setup.exe  its installer (NSIS)
# Installs what it needs first (tools/windows/setup-debian.sh, as root) and
# cross-builds Qt once into a cache (tools/windows/build-qt.sh).
#
#   tools/windows/build.sh            the zip and the installer
#   tools/windows/build.sh --tests    also the unit tests and the driven
#                                     build the Wine rows use (build-win/test)
# QUILLOMAR_WIN_SKIP_SETUP=1 skips the package installation.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
# shellcheck source=tools/windows/common.sh
source "$here/common.sh"
with_tests=0
case "${1:-}" in
"") ;;
--tests) with_tests=1 ;;
*)
    echo "usage: $0 [--tests]" >&2
    exit 2
    ;;
esac

if [[ ${QUILLOMAR_WIN_SKIP_SETUP:-0} != 1 ]]; then
    bash "$here/setup-debian.sh"
fi

qt="$(bash "$here/build-qt.sh")"
out="$repo/build-win"
jobs="${QUILLOMAR_JOBS:-$(nproc)}"

configure() { # <build folder> <cmake option>...
    local dir="$1"
    shift
    cmake -S "$repo" -B "$dir" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$here/toolchain-mingw64.cmake" \
        -DCMAKE_PREFIX_PATH="$qt" "$@"
}

configure "$out/program" -DQUILLOMAR_TESTS=OFF
cmake --build "$out/program" -j"$jobs" --target quillomar quillomar-cli
# The version (1.0.0, or 1.0.0-dirty for a tree with uncommitted changes) and
# the source date, as CMake found them (cmake/version.cmake).
{
    read -r version
    read -r SOURCE_DATE_EPOCH
} <"$out/program/quillomar-version.txt"
export SOURCE_DATE_EPOCH
# The program's languages, one a line, from cmake/translations.cmake.
mapfile -t languages <"$out/program/quillomar-languages.txt"
(( ${#languages[@]} > 0 )) || {
    echo "build.sh: $out/program/quillomar-languages.txt names no language" >&2
    exit 1
}

# The window is a GUI program; quillomar-cli must be a console one, or
# Windows gives it no console and its output goes nowhere.
subsystem() { # <exe>: the PE header's subsystem, e.g. "Windows CUI"
    x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^Subsystem[[:space:]]*[0-9a-f]*[[:space:]]*(\(.*\))$/\1/p'
}
check_subsystem() { # <exe> <expected subsystem>
    local got
    got="$(subsystem "$1")"
    [[ $got == "$2" ]] || {
        echo "build.sh: $(basename "$1") is a '$got' program, not '$2'" >&2
        exit 1
    }
}
check_subsystem "$out/program/quillomar.exe" "Windows GUI"
check_subsystem "$out/program/quillomar-cli.exe" "Windows CUI"

# Copies the .exe, the Qt DLLs and plugins it loads and the MinGW runtime
# into <folder>, stripped.
gcc_dir="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
deploy() { # <folder> <exe>...
    local dir="$1"
    shift
    mkdir -p "$dir/platforms" "$dir/styles" "$dir/imageformats"
    cp "$@" "$dir/"
    cp "$qt"/bin/Qt5{Core,Gui,Widgets,SerialPort}.dll "$dir/"
    cp "$qt/plugins/platforms/qwindows.dll" "$dir/platforms/"
    cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$dir/styles/"
    cp "$qt/plugins/imageformats/qico.dll" "$dir/imageformats/"
    cp "$gcc_dir"/{libstdc++-6,libgcc_s_seh-1}.dll /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$dir/"
    # Qt's own texts (box buttons, file dialogs) for the program's languages,
    # from Debian's build of the same Qt release.
    # qtserialport has no French or Chinese.
    mkdir -p "$dir/translations"
    local language qm
    for language in "${languages[@]}"; do
        cp "/usr/share/qt5/translations/qtbase_$language.qm" "$dir/translations/"
        qm="/usr/share/qt5/translations/qtserialport_$language.qm"
        if [[ -f $qm ]]; then cp "$qm" "$dir/translations/"; fi
    done
    find "$dir" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded
}

name="quillomar-$version-win64"
stage="$out/stage/$name"
rm -rf "$out/stage"
deploy "$stage" "$out/program/quillomar.exe" "$out/program/quillomar-cli.exe"
cp "$repo/ui/logo.ico" "$stage/quillomar.ico"
# Our licence, and the notices of what the programs link from others.
cp "$repo/LICENSE" "$stage/LICENSE.txt"
python3 "$here/third-party.py" "$(win_sources)/qtbase-opensource-src_5.15.8+dfsg.orig.tar.xz" \
    "$(win_sources)/qtserialport-5.15.8.tar.gz" 5.15.8 \
    "$(dpkg-query -W -f='${Version}' gcc-mingw-w64-x86-64-posix-runtime)" /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright \
    "$(dpkg-query -W -f='${Version}' mingw-w64-x86-64-dev)" /usr/share/doc/mingw-w64-x86-64-dev/copyright \
    "$(dpkg-query -W -f='${Version}' qttranslations5-l10n)" >"$stage/THIRD-PARTY.txt"

# The same bytes from every build of a commit: one mode whatever the umask,
# each file stamped with the source date, the zip's entries in one order
# with no owner or Unix times.
find "$out/stage" -type d -exec chmod 755 {} +
find "$out/stage" -type f -exec chmod 644 {} +
find "$out/stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
zip="$out/$name.zip"
rm -f "$zip"
(cd "$out/stage" && find "$name" | LC_ALL=C sort | TZ=UTC zip -qX9 "$zip" -@)
for file in quillomar.exe quillomar-cli.exe LICENSE.txt THIRD-PARTY.txt; do
    unzip -Z1 "$zip" | grep -qxF "$name/$file" || {
        echo "build.sh: the zip lacks $file" >&2
        exit 1
    }
done
# The notices name the exact Qt source by its checksum.
for archive in "$(win_sources)"/qt*.tar.*; do
    grep -qF "$(sha256sum <"$archive" | cut -d' ' -f1)" "$stage/THIRD-PARTY.txt" || {
        echo "build.sh: THIRD-PARTY.txt lacks the checksum of $(basename "$archive")" >&2
        exit 1
    }
done

makensis -V2 -INPUTCHARSET UTF8 \
    -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$out/$name-setup.exe" \
    "$here/quillomar.nsi"

echo "build.sh: $(du -h "$zip" | cut -f1) $zip"
echo "build.sh: $(du -h "$out/$name-setup.exe" | cut -f1) $out/$name-setup.exe"

[[ $with_tests == 1 ]] || exit 0

# The unit tests and the driven program, on the same Qt; wine-e2e.sh runs
# them with the serial module from build-qt.sh --wine.
# CTest runs each test through wine/run-test.sh.
configure "$out/test" -DQUILLOMAR_TESTS=ON -DQUILLOMAR_WINE_DRIVER=ON \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$here/wine/run-test.sh"
cmake --build "$out/test" -j"$jobs"
rm -rf "$out/test/run"
deploy "$out/test/run" "$out/test/quillomar-driven.exe" "$out/test/quillomar-cli.exe"
cp "$qt/bin/Qt5Test.dll" "$out/test/run/"
x86_64-w64-mingw32-strip --strip-unneeded "$out/test/run/Qt5Test.dll"
