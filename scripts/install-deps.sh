#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build and the tests need and
# this machine lacks. Extra toolchains on request:
#   --fuzz     clang, its sanitizer runtimes and the coverage tools
#   --libcxx   clang, libc++ and GoogleTest's sources (built against libc++)
#   --windows  mingw-w64, wine and GoogleTest's sources (built for Windows)
set -euo pipefail

need=()
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
command -v make >/dev/null || need+=(make)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
[ -f /usr/include/gmock/gmock.h ] || need+=(libgmock-dev)
for option in "$@"; do
  case "$option" in
    --fuzz)
      command -v clang++ >/dev/null || need+=(clang)
      ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 ||
        need+=(libclang-rt-dev)
      command -v llvm-cov >/dev/null || need+=(llvm)
      ;;
    --libcxx)
      command -v clang++ >/dev/null || need+=(clang)
      [ -f /usr/lib/llvm-14/include/c++/v1/iostream ] || need+=(libc++-dev)
      [ -f /usr/lib/llvm-14/lib/libc++abi.a ] || need+=(libc++abi-dev)
      [ -f /usr/src/googletest/CMakeLists.txt ] || need+=(googletest)
      ;;
    --windows)
      command -v x86_64-w64-mingw32-g++-posix >/dev/null || need+=(g++-mingw-w64-x86-64-posix)
      [ -x /usr/lib/wine/wine64 ] || need+=(wine64)
      [ -f /usr/src/googletest/CMakeLists.txt ] || need+=(googletest)
      ;;
    *)
      echo "usage: $0 [--fuzz] [--libcxx] [--windows]" >&2
      exit 2
      ;;
  esac
done

if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    "${need[@]}" </dev/null
fi
