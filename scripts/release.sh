#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Makes the release files in dist/, from the committed sources:
#   velmora_VERSION_amd64.deb               the Debian package
#   velmora-VERSION-windows-x86_64.zip      velmora.exe, LEGGIMI.txt, licences
#   velmora-VERSION-web.tar.gz              the site, with its notices
#   velmora-VERSION.tar.gz                  the sources (git archive)
#   SHA256SUMS
# Arguments name some of deb, windows, web, source (all four by default);
# SHA256SUMS then lists what dist/ holds. The version is CMake's
# project(VERSION). Two runs from two clones of the same commit, at any paths,
# give the same bytes: every time is the last commit's, every path inside a
# build is relative, every archive lists its members sorted with fixed owners.
set -euo pipefail
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh release

parts=("$@")
[ ${#parts[@]} -gt 0 ] || parts=(deb windows web source)
for part in "${parts[@]}"; do
  case "$part" in
    deb | windows | web | source) ;;
    *)
      echo "usage: sh build.sh release [deb|windows|web|source]..." >&2
      exit 2
      ;;
  esac
done

export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C
umask 022
top=$PWD
stage=$top/build-release/stage
# Paths of this clone never reach the binaries: debug info, __FILE__ and
# assertions name files relative to the top of the tree.
prefix_map="-ffile-prefix-map=$top/="
# CMake takes CXXFLAGS as the first configuration of a build directory finds
# it, and each part below configures its directory afresh.
export CXXFLAGS="$prefix_map${CXXFLAGS:+ $CXXFLAGS}"
release_options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF)

# The version as CMake has it, from a configured build directory.
project_version() {
  sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}

# Text files for Windows: CR LF line ends.
crlf() {
  sed 's/\r*$/\r/' "$1" >"$2"
}

# tar.gz of one folder of $stage, named $2 inside the archive.
archive_tar() {
  local folder=$1 name=$2 output=$3
  tar --create --format=gnu --sort=name --owner=0 --group=0 --numeric-owner \
    --mtime="@$SOURCE_DATE_EPOCH" --mode='u+rwX,go+rX,go-w' \
    --directory="$stage" --transform="s|^$folder|$name|" "$folder" |
    gzip -9 -n >"$output"
}

# zip of one folder of $stage, named $2 inside the archive: files only, in
# sorted order, with the commit's time and no owners or extended times.
archive_zip() {
  local folder=$1 name=$2 output=$3
  rm -rf "${stage:?}/zip" "$output"
  mkdir -p "$stage/zip"
  cp -R "$stage/$folder" "$stage/zip/$name"
  find "$stage/zip" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
  (cd "$stage/zip" && find "$name" -type f | sort | zip -q -X -D -9 "$output" -@)
}

make_deb() {
  rm -rf build-release/deb
  VELMORA_BUILD_DIR=build-release/deb sh build.sh package "${release_options[@]}"
  cp "build-release/deb/velmora_${version}_amd64.deb" dist/
}

make_windows() {
  local build=build-release/windows
  local folder=$stage/windows
  rm -rf "$build" "$folder"
  cmake -S . -B "$build" --toolchain cmake/toolchains/mingw-w64.cmake \
    "${release_options[@]}" >/dev/null
  cmake --build "$build" --target velmora
  mkdir -p "$folder/licenses"
  "$(sed -n 's/^CMAKE_STRIP:FILEPATH=//p' "$build/CMakeCache.txt")" \
    -o "$folder/velmora.exe" "$build/velmora.exe"
  crlf manual/windows/LEGGIMI.txt "$folder/LEGGIMI.txt"
  crlf LICENSE "$folder/LICENSE.txt"
  # velmora.exe links GCC's C++ runtime and mingw-w64's start-up code and
  # threads statically: their licences as Debian ships them travel with it.
  crlf /usr/share/doc/gcc-mingw-w64-base/copyright "$folder/licenses/libstdc++-libgcc.txt"
  crlf /usr/share/common-licenses/GPL-3 "$folder/licenses/GPL-3.txt"
  crlf /usr/share/doc/mingw-w64-x86-64-dev/copyright "$folder/licenses/mingw-w64.txt"
  archive_zip windows "velmora-$version-windows-x86_64" \
    "$top/dist/velmora-$version-windows-x86_64.zip"
}

make_web() {
  local folder=$stage/web
  rm -rf "$folder" build-web/CMakeCache.txt
  sh build.sh web
  cp -R build-web/site "$folder"
  # The page bundles xterm.js, its fit addon and xterm-pty, and velmora.js
  # and velmora.wasm hold Emscripten's runtime and C++ library.
  mkdir -p "$folder/licenses"
  cp LICENSE "$folder/licenses/velmora.txt"
  cp web/node_modules/@xterm/xterm/LICENSE "$folder/licenses/xterm.js.txt"
  cp web/node_modules/@xterm/addon-fit/LICENSE "$folder/licenses/xterm-addon-fit.txt"
  cp web/node_modules/xterm-pty/LICENSE.txt "$folder/licenses/xterm-pty.txt"
  cp /usr/share/doc/emscripten/copyright "$folder/licenses/emscripten.txt"
  archive_tar web "velmora-$version-web" "dist/velmora-$version-web.tar.gz"
}

make_source() {
  git archive --format=tar --prefix="velmora-$version/" HEAD |
    gzip -9 -n >"dist/velmora-$version.tar.gz"
}

rm -rf dist
mkdir -p dist "$stage"
# The version is read once, from a configuration of the tree.
cmake -S . -B build-release/version -DBUILD_TESTING=OFF >/dev/null
version=$(project_version build-release/version)

for part in "${parts[@]}"; do
  echo "== release: $part"
  "make_$part"
done
(cd dist && sha256sum -- velmora* >SHA256SUMS)
echo "The release files of velmora $version are in dist/:"
cat dist/SHA256SUMS
