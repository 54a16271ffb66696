#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# The one front door: every task a person runs is `sh build.sh TASK`, and each
# installs first, through scripts/install-deps.sh, whatever the machine lacks.
#
#   run [ARGUMENTS]       build the tutor alone and start it
#   test [CMAKE_OPTIONS]  build everything and run every test of every edition
#   native [CMAKE_OPTIONS] the Linux suite alone, in build/ (the quick loop)
#   variant NAME          the Linux suite as CI builds it: gcc-release,
#                         clang-release or sanitizers
#   libcxx                the suite with clang and libc++
#   windows               velmora.exe and the suite for Windows, run under wine
#   aarch64               velmora and the suite for 64-bit ARM Linux, static,
#                         run under qemu-user
#   web                   the browser edition's site, in build-web/site/
#   web-unit [ARGS]       the page's unit tests, in Node.js, no browser (seconds)
#   web-test [ARGS]       every browser test of the site, in Chromium, Firefox and
#                         WebKit (--engine NAME: one of them)
#   web-bench [ARGS]      the site's bytes, first prompt and Lighthouse scores
#   differential [COUNT [SEED]] the same random sessions in every edition
#   package               a Release build and its Debian package
#   release [PART...]     the release files in dist/, with SHA256SUMS
#   release-check         two releases from two clones compared, and the
#                         package, licences and workflows checked
#   bench [ARGS]          the console benchmark
#   fuzz [SECONDS]        the fuzz targets, from the seed corpus
#   mutants [all]         the mutation check (tens of minutes; by hand)
#   web-mutants [ARGS]    the mutation check of the page's JavaScript (by hand)
#   transcript [NAME...]  writes the expected output and status of the
#                         transcripts NAME (every one by default) from the
#                         program as it is, and shows what changed
#   lint                  the checks that read the sources (formatting,
#                         shell scripts, the page's JavaScript)
#   check-bare-debian     the README's commands on a bare Debian 12 (by hand)
#   check-linux-archives  the Linux archives' static programs on a bare Debian 11
#
# Builds use as many jobs as there are cores, unless CMAKE_BUILD_PARALLEL_LEVEL
# and CTEST_PARALLEL_LEVEL say otherwise; new build folders use Ninja where it
# is installed, make otherwise. VELMORA_WERROR=ON makes warnings errors, as CI
# does.
set -eu
cd "$(dirname "$0")"
# shellcheck source=scripts/lib.sh
. scripts/lib.sh

# The tasks are the ones the list above names, and only those.
tasks=$(sed -n 's/^#   \([a-z0-9-][a-z0-9-]*\) .*/\1/p' build.sh)
task=${1:-}
[ $# -eq 0 ] || shift
use_all_cores
prefer_ninja
werror="-DVELMORA_WERROR=${VELMORA_WERROR:-OFF}"

# Configures $build with the given options. Ninja may have come with the
# packages just installed, after the choice made above: on a bare machine
# make is not there at all.
configure() {
  prefer_ninja
  cmake -S . -B "$build" "$@"
}

# Builds one target and shows only what the compiler said: the tutor's
# dialogue must not start below a screenful of progress lines.
build_quietly() {
  if grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt"; then
    quietly "$build/velmora-build.log" cmake --build "$build" --target "$1" -- --quiet
  else
    quietly "$build/velmora-build.log" cmake --build "$build" --target "$1"
  fi
}

# The Linux suite in $build, configured with the given options.
native_suite() {
  sh scripts/install-deps.sh test
  configure -DBUILD_TESTING=ON "$werror" "$@"
  cmake --build "$build"
  ctest --test-dir "$build" --output-on-failure
}

case "$task" in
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
  native)
    build=${VELMORA_BUILD_DIR:-build}
    native_suite "$@"
    ;;
  test)
    build=${VELMORA_BUILD_DIR:-build}
    native_suite "$@"
    sh build.sh windows
    sh build.sh web-unit
    sh build.sh web-test
    sh build.sh differential
    echo "Every test of every edition passed."
    ;;
  variant)
    build=build-ci-${1:?usage: sh build.sh variant gcc-release|clang-release|sanitizers}
    case "$1" in
      gcc-release) CC=gcc CXX=g++ native_suite -DCMAKE_BUILD_TYPE=Release ;;
      clang-release)
        sh scripts/install-deps.sh fuzz
        CC=clang CXX=clang++ native_suite -DCMAKE_BUILD_TYPE=Release
        ;;
      sanitizers)
        sh scripts/install-deps.sh fuzz
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
          UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
          CC=clang CXX=clang++ native_suite -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON
        ;;
      *)
        echo "usage: sh build.sh variant gcc-release|clang-release|sanitizers" >&2
        exit 2
        ;;
    esac
    ;;
  package)
    build=${VELMORA_BUILD_DIR:-build-release}
    sh scripts/install-deps.sh package
    configure -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "$werror" "$@"
    cmake --build "$build"
    (cd "$build" && cpack)
    ;;
  libcxx | windows | aarch64)
    preset_suite "$task"
    ;;
  *)
    # Every other task the list above names is a script of its own.
    if [ -z "$task" ] || ! printf '%s\n' "$tasks" | grep -qxF -e "$task"; then
      echo "usage: sh build.sh TASK [ARGUMENTS], where TASK is one of:" \
        "$(printf '%s\n' "$tasks" | tr '\n' ' ')" >&2
      echo "(see the top of build.sh)" >&2
      exit 2
    fi
    exec bash "scripts/$task.sh" "$@"
    ;;
esac
