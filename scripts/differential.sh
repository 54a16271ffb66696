#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# The editions compared: sh build.sh differential [COUNT [SEED]]
# Feeds COUNT random sessions (1000 by default), drawn from SEED
# (DIFFERENTIAL_SEED, else 1; the same seed gives the same sessions), to the
# Linux binary and to the browser edition's velmora.js and velmora.wasm in
# Node, and the first DIFFERENTIAL_WINE_COUNT of them (all by default) to
# velmora.exe under wine, then compares standard output byte for
# byte and the exit status. Fails on any difference, and leaves each one's
# session and outputs in build-differential/differences/.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh

count=${1:-1000}
seed=${2:-${DIFFERENTIAL_SEED:-1}}
# A wine process start costs about 0.1 s of processor time, some twenty times
# a Linux one: every session still fits in CI's few minutes, but a long run
# by hand may want to send only some of them through wine.
wine_count=${DIFFERENTIAL_WINE_COUNT:-$count}
[ "$wine_count" -le "$count" ] || wine_count=$count

sh scripts/install-deps.sh run windows web
prefer_ninja
rm -rf build-differential && mkdir -p build-differential
log="build-differential/build.log"

build=${VELMORA_BUILD_DIR:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  quietly "$log" cmake -S . -B "$build" -DBUILD_TESTING=OFF "-DVELMORA_WERROR=${VELMORA_WERROR:-OFF}"
fi
quietly "$log" cmake --build "$build" --target velmora

if [ ! -f build-windows/CMakeCache.txt ]; then
  quietly "$log" cmake --preset windows
fi
quietly "$log" cmake --build --preset windows --target velmora
quietly "$log" bash scripts/web.sh

start_wine

python3 tests/differential/differential.py --seed "$seed" --count "$count" \
  --linux "$build/velmora" --site build-web/site \
  --windows build-windows/velmora.exe --wine "$wine" --windows-count "$wine_count" \
  --out build-differential
