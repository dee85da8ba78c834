#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Redraws ui/img/back2.png and back2@2x.png, ui/logo.ico and logo@2x.ico, and
# packaging/icons/ from tools/artwork/main.cpp.
# The results are committed; run this only after changing the artwork.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${ARTWORK_BUILD_DIR:-$root/build-artwork}"
cmake -S "$root/tools/artwork" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/quillomar_artwork" "$root"
