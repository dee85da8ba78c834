#!/usr/bin/env bash
# Installs what building and testing Quillomar needs on Debian 12 (run as root).
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends \
    ca-certificates cmake make g++ pkg-config \
    qtbase5-dev qtbase5-dev-tools libqt5serialport5-dev \
    qt6-base-dev qt6-serialport-dev \
    fonts-wqy-microhei fonts-dejavu-core fonts-dejavu-extra \
    xvfb x11-xserver-utils
