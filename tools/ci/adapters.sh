#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the end-to-end tests again behind each USB adapter the emulator can
# play (QUILLOMAR_TEST_DELIVERY), so every answer also arrives in pieces.
# Tests that pick their own delivery keep it. The largest-image upgrade
# (label slow) stays on whole writes: at a 16 ms latency timer it takes 16
# minutes and tests nothing more. The launch checks start the program with
# no emulator behind it, so they run once, in the main suite.
# Usage: tools/ci/adapters.sh [build dir, default build]
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=${1:-build}
for delivery in ftdi ch340 cdc bytewise; do
    echo "adapters: end-to-end tests behind '$delivery'"
    QUILLOMAR_TEST_DELIVERY=$delivery ctest --test-dir "$build_dir" -L e2e -LE slow -E '^app_launch_' --output-on-failure -j"$(nproc)"
done
