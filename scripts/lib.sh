# shellcheck shell=sh
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# What several tasks need alike, written once; build.sh and the scripts
# source it from the top of the tree:  . scripts/lib.sh
# POSIX sh, since build.sh is; each function says what it sets or prints.

# Builds and tests use every core unless the caller chose a number already:
# exports CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL.
use_all_cores() {
  cores=$(nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || echo 1)
  export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$cores}"
  export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$cores}"
}

# Build folders configured from now on use Ninja where it is installed and
# make otherwise. Exports CMake's own CMAKE_GENERATOR, so that presets and
# emcmake follow too; a folder already configured keeps its generator, and a
# CMAKE_GENERATOR the caller set wins.
prefer_ninja() {
  if [ -z "${CMAKE_GENERATOR:-}" ] && command -v ninja >/dev/null 2>&1; then
    export CMAKE_GENERATOR=Ninja
  fi
}

# Runs a command with its output kept in the file LOG: shown whole if the
# command fails (then the caller exits 1), and otherwise only its lines that
# are not progress, such as a compiler's warnings, so that what follows (the
# tutor's dialogue, a test's report) is not buried: quietly LOG COMMAND...
quietly() {
  quiet_log=$1
  shift
  if "$@" >"$quiet_log" 2>&1; then
    grep -v -e '^ninja: no work to do\.$' -e '^\[ *[0-9]*%\] ' -e '^\[[0-9]*/[0-9]*\] ' \
      -e '^-- ' "$quiet_log" >&2 || true
  else
    cat "$quiet_log" >&2
    exit 1
  fi
}

# Configures, builds and tests the CMake preset NAME (each preset has its
# own folder, compiler and test launcher); the tests of the windows preset
# run under wine: preset_suite NAME
preset_suite() {
  sh scripts/install-deps.sh "$1"
  prefer_ninja
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1"
  if [ "$1" = windows ]; then
    start_wine
  fi
  ctest --preset "$1"
}

# Prints the version of the tree in DIR, which its CMakeLists.txt sets once,
# in project(Velmora VERSION ...): velmora_version DIR
velmora_version() {
  sed -n 's/^project(Velmora VERSION \([0-9][0-9.]*\)[ )].*/\1/p' "$1/CMakeLists.txt" | grep . || {
    echo "velmora: no project(Velmora VERSION ...) in $1/CMakeLists.txt" >&2
    return 1
  }
}

# Prints the Node.js that runs the browser tools: Playwright and Lighthouse
# need 20 or newer, and where the machine's is older install-deps.sh put a
# pinned one in build-web/node20.
node20() {
  for candidate in build-web/node20/node_modules/node-linux-*/bin/node; do
    if [ -x "$candidate" ]; then
      echo "$PWD/$candidate"
      return 0
    fi
  done
  command -v node
}

# Readies wine for the Windows builds: sets $wine, the program that runs a
# .exe, and $wineserver, and exports WINEPREFIX (the tree's own prefix, made
# on first use), WINEDEBUG and WINEDLLOVERRIDES. The first wine program
# starts wine's background services, and they inherit its standard streams:
# under CTest a test would then wait for them to exit. So a persistent server
# and the services start here, on /dev/null, before any test, and the server
# stops when the calling script exits (this sets its EXIT trap).
start_wine() {
  wine=$(command -v wine || echo /usr/lib/wine/wine64)
  wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
  WINEPREFIX="$PWD/build-windows/wine"
  WINEDEBUG=-all
  WINEDLLOVERRIDES="mscoree,mshtml=" # never offer to install Mono or Gecko
  export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
  unset DISPLAY
  mkdir -p "$WINEPREFIX"
  # The first wine program after a server starts launches wine's services, and
  # they inherit its standard streams: a session that started them would share
  # its output pipe with them, and end empty or not at all. So the server is
  # our own and persistent (one left by an earlier step, which would exit
  # whenever wine is idle for three seconds, is stopped first), and wineboot
  # starts the services on /dev/null before any session.
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w
  "$wineserver" -p
  trap '"$wineserver" -k || true' EXIT
  "$wine" wineboot --init </dev/null >/dev/null 2>&1
}
