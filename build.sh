#!/bin/sh
# Builds Velmora, installing first what the machine lacks, then starts it,
# tests it or packages it:
#   sh build.sh run [ARGUMENTS]        build the tutor alone and start it
#   sh build.sh test [CMAKE_OPTIONS]   build everything and run every test
#   sh build.sh package [CMAKE_OPTIONS] a Release build and its Debian package
# The build directory is build (build-release for the package) unless
# VELMORA_BUILD_DIR names another. Builds use as many jobs as there are cores.
set -eu
cd "$(dirname "$0")"

command=${1:-}
[ $# -eq 0 ] || shift
jobs=$(nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || echo 1)

# Configures $build with the given options; Ninja when the directory is new
# and Ninja is installed, otherwise CMake's default generator.
configure() {
  if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
    set -- -G Ninja "$@"
  fi
  cmake -S . -B "$build" "$@"
}

# Builds one target and shows only what the compiler said: the tutor's
# dialogue must not start below a screenful of progress lines.
build_quietly() {
  log="$build/velmora-build.log"
  quiet=""
  if grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt"; then
    quiet="-- --quiet"
  fi
  # shellcheck disable=SC2086 # $quiet is zero or two words
  if cmake --build "$build" --target "$1" --parallel "$jobs" $quiet >"$log" 2>&1; then
    grep -v -e '^ninja: no work to do\.$' -e '^\[ *[0-9]*%\] ' "$log" >&2 || true
  else
    cat "$log" >&2
    exit 1
  fi
}

case "$command" in
  run)
    build=${VELMORA_BUILD_DIR:-build}
    sh scripts/install-deps.sh run
    if [ ! -f "$build/CMakeCache.txt" ]; then
      echo "Building velmora..." >&2
      configure -DBUILD_TESTING=OFF >/dev/null
    fi
    build_quietly velmora
    exec "$build/velmora" "$@"
    ;;
  test)
    build=${VELMORA_BUILD_DIR:-build}
    sh scripts/install-deps.sh test
    configure -DBUILD_TESTING=ON "$@"
    cmake --build "$build" --parallel "$jobs"
    cd "$build"
    ctest --output-on-failure --parallel "$jobs"
    ;;
  package)
    build=${VELMORA_BUILD_DIR:-build-release}
    sh scripts/install-deps.sh package
    configure -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "$@"
    cmake --build "$build" --parallel "$jobs"
    cd "$build"
    cpack
    ;;
  *)
    echo "usage: sh build.sh run | test | package" >&2
    exit 2
    ;;
esac
