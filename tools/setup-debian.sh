#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, testing and running Quillomar needs on Debian 12.
# Run it as yourself: it asks for root through sudo for the installation
# only. Run as root (a fresh machine may have no sudo), it runs as it is.
set -euo pipefail

as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "setup-debian.sh: installing packages needs root, and sudo is not installed;" >&2
        echo "run it as root once (su -c 'bash tools/setup-debian.sh')" >&2
        exit 1
    fi
}

# Compiler and build tools; Qt 5 (the default) and Qt 6 with their serial
# port modules, Linguist tools (lrelease builds the translations, lupdate
# refreshes them) and Qt's own translations; the form's fonts, CJK glyphs
# included; Xvfb, xrdb and Xlib for the tests that run the window on a
# private display (the launch checks, text fit).
as_root env DEBIAN_FRONTEND=noninteractive apt-get update
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    ca-certificates cmake make g++ pkg-config \
    qtbase5-dev qtbase5-dev-tools libqt5serialport5-dev \
    qt6-base-dev qt6-serialport-dev \
    qttools5-dev qttools5-dev-tools qt6-tools-dev qt6-l10n-tools \
    qttranslations5-l10n qt6-translations-l10n \
    fonts-wqy-microhei fonts-dejavu-core fonts-dejavu-extra \
    xvfb x11-xserver-utils libx11-dev
# A private bus daemon, on which a test plays logind for the upgrade's sleep hold.
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends dbus-daemon
# The accessibility tests (tests/a11y): the desktop's AT-SPI bus and registry,
# the client library the tests read the window's tree with, and the Orca
# screen reader, whose debug log says what it would speak.
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    at-spi2-core python3-pyatspi orca
