#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the Windows build needs on Debian 12 (run as root): the
# MinGW-w64 cross compilers, NSIS for the installer, zip, and Wine with
# Xvfb for the rows that try the build; the host's lrelease builds the
# translations (the cross-built Qt has no tools) and Qt's own translations
# go into the zip. Kept apart from tools/setup-debian.sh
# so the Linux set-up stays light.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends \
    ca-certificates cmake make g++ gcc perl python3 pkg-config xz-utils \
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
    binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev \
    nsis zip unzip \
    qttools5-dev-tools qttranslations5-l10n \
    wine64 xvfb xauth x11-xserver-utils fonts-dejavu-core
