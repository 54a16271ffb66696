#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Cross-builds velmora.exe and the tests for 64-bit Windows with mingw-w64 and
# runs the whole suite under wine (CTest starts each test program through wine).
set -euo pipefail
cd "$(dirname "$0")/.."

sh scripts/install-deps.sh windows
cmake --preset windows >/dev/null
cmake --build --preset windows

wine=$(command -v wine || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEPREFIX="$PWD/build-windows/wine"  # a prefix of our own, made on first use
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # never offer to install Mono or Gecko
unset DISPLAY
mkdir -p "$WINEPREFIX"

# The first wine program starts wine's background services, and they inherit
# its standard streams: under CTest a test would then wait for them to exit.
# So a persistent server and the services are started here, on /dev/null,
# before any test, and stopped at the end.
"$wineserver" -p
trap '"$wineserver" -k || true' EXIT
"$wine" wineboot --init </dev/null >/dev/null 2>&1

ctest --preset windows
