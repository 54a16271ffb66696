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

count=${1:-1000}
seed=${2:-${DIFFERENTIAL_SEED:-1}}
# A wine process start costs about 0.1 s of processor time, some twenty times
# a Linux one: every session still fits in CI's few minutes, but a long run
# by hand may want to send only some of them through wine.
wine_count=${DIFFERENTIAL_WINE_COUNT:-$count}
[ "$wine_count" -le "$count" ] || wine_count=$count

sh scripts/install-deps.sh run windows web
rm -rf build-differential && mkdir -p build-differential
log=build-differential/build.log

# Runs a build step quietly, showing its log if it fails.
quietly() {
  "$@" >>"$log" 2>&1 || { cat "$log" >&2; exit 1; }
}

build=${VELMORA_BUILD_DIR:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  quietly cmake -S . -B "$build" -DBUILD_TESTING=OFF "-DVELMORA_WERROR=${VELMORA_WERROR:-OFF}"
fi
quietly cmake --build "$build" --target velmora

if [ ! -f build-windows/CMakeCache.txt ]; then
  quietly cmake --preset windows
fi
quietly cmake --build --preset windows --target velmora
quietly bash scripts/web.sh

wine=$(command -v wine || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEPREFIX="$PWD/build-windows/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
mkdir -p "$WINEPREFIX"
# The first wine program after a server starts launches wine's services, and
# they inherit its standard streams: a session that started them would share
# its output pipe with them, and end empty or not at all. So the server is
# our own and persistent (one left by an earlier step, which would exit
# whenever wine is idle for three seconds, as it is while the other editions
# run, is stopped first), and wineboot starts the services on /dev/null
# before any session.
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w
"$wineserver" -p
trap '"$wineserver" -k || true' EXIT
"$wine" wineboot --init </dev/null >/dev/null 2>&1

python3 tests/differential/differential.py --seed "$seed" --count "$count" \
  --linux "$build/velmora" --site build-web/site \
  --windows build-windows/velmora.exe --wine "$wine" --windows-count "$wine_count" \
  --out build-differential
