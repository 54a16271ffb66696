#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Cross-builds velmora and the tests for 64-bit ARM Linux with Debian's
# g++-aarch64-linux-gnu, linked statically, and runs the whole suite under
# qemu-user (CTest starts each test program through qemu-aarch64).
set -euo pipefail
cd "$(dirname "$0")/.."

sh scripts/install-deps.sh aarch64
cmake --preset aarch64 >/dev/null
cmake --build --preset aarch64
ctest --preset aarch64
