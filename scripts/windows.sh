#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Cross-builds velmora.exe and the tests for 64-bit Windows with mingw-w64 and
# runs the whole suite under wine (CTest starts each test program through wine).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh

sh scripts/install-deps.sh windows
prefer_ninja
cmake --preset windows >/dev/null
cmake --build --preset windows
start_wine
ctest --preset windows
