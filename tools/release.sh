#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the three packages of a release from this checkout and writes their
# checksums beside them, in build-release/:
#   quillomar_<version>-1_amd64.deb
#   quillomar-<version>-win64.zip
#   quillomar-<version>-win64-setup.exe
#   SHA256SUMS                 (check a download with sha256sum -c SHA256SUMS)
# The same commit gives the same bytes, wherever and whenever it is built
# (tools/ci/repro-check.sh checks it). A tree with uncommitted changes still
# builds, as <version>-dirty: not a release.
#
# Usage: tools/release.sh     (Debian 12; the Windows part as tools/windows/build.sh)
# Environment: QUILLOMAR_WIN_SKIP_SETUP=1 skips installing the Windows tools;
# QUILLOMAR_JOBS sets the parallel jobs (default: nproc).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
out=$repo/build-release

fail() {
    echo "release.sh: FAIL: $*" >&2
    exit 1
}

if ! git diff-index --quiet HEAD -- 2>/dev/null; then
    echo "release.sh: uncommitted changes: these packages are not a release (their version ends in -dirty)"
fi

rm -rf "$out"
mkdir -p "$out"

# The Debian package: only the programs it holds are built.
cmake -S . -B "$out/deb" -DCMAKE_BUILD_TYPE=Release -DQUILLOMAR_TESTS=OFF -DQUILLOMAR_QT_VERSION=5 \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$out/deb" -j"${QUILLOMAR_JOBS:-$(nproc)}" --target quillomar quillomar-cli >/dev/null
(cd "$out/deb" && cpack -G DEB >/dev/null)
version=$(head -n1 "$out/deb/quillomar-version.txt")
cp "$out/deb/quillomar_${version}-1_amd64.deb" "$out/" || fail "no quillomar_${version}-1_amd64.deb"

# The Windows zip and installer.
bash tools/windows/build.sh >/dev/null
for f in "quillomar-$version-win64.zip" "quillomar-$version-win64-setup.exe"; do
    cp "build-win/$f" "$out/" || fail "tools/windows/build.sh made no $f"
done

cd "$out"
sha256sum "quillomar_${version}-1_amd64.deb" "quillomar-$version-win64.zip" \
    "quillomar-$version-win64-setup.exe" >SHA256SUMS
rm -rf deb
sha256sum -c --quiet SHA256SUMS
cat SHA256SUMS
echo "release.sh: $out"
