#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CTest's runner for the Windows test build (CMAKE_CROSSCOMPILING_EMULATOR):
# the test under Wine, in the prefix and with the DLL folder wine-e2e.sh set.
set -euo pipefail
: "${WINEPREFIX:?run the Windows tests through tools/windows/wine-e2e.sh}"
exec "${WINE:-/usr/lib/wine/wine64}" "$@"
