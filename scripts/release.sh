#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Makes the release files in dist/, from the committed sources:
#   velmora_VERSION_amd64.deb               the Debian package
#   velmora-VERSION-linux-x86_64.tar.gz     static velmora, manual pages,
#   velmora-VERSION-linux-aarch64.tar.gz    completions, LEGGIMI, licences
#   velmora-VERSION-windows-x86_64.zip      velmora.exe, LEGGIMI.txt, licences
#   velmora-VERSION-web.tar.gz              the site, with its notices
#   velmora-VERSION-scorm12.zip             the same site as a SCORM 1.2 package
#   velmora-VERSION.tar.gz                  the sources (git archive)
#   SHA256SUMS
# Arguments name some of deb, linux-x86_64, linux-aarch64, windows, web,
# scorm12 (which makes web first), source (all by default; from a source archive, all but source);
# SHA256SUMS then lists what dist/ holds. The version is CMake's
# project(VERSION). Two runs from two clones of the same commit, at any paths,
# give the same bytes: every time is the last commit's, every path inside a
# build is relative, every archive lists its members sorted with fixed owners.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh
sh scripts/install-deps.sh release

# A git clone dates the release by its last commit; a source archive by the
# file git archive wrote that date into (export-subst, see .gitattributes).
in_git=false
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then in_git=true; fi

parts=("$@")
if [ ${#parts[@]} -eq 0 ]; then
  parts=(deb linux-x86_64 linux-aarch64 windows web scorm12)
  if $in_git; then parts+=(source); fi
fi
for part in "${parts[@]}"; do
  case "$part" in
    deb | linux-x86_64 | linux-aarch64 | windows | web | scorm12) ;;
    source)
      $in_git || {
        echo "release: the source archive is made by git archive, and this tree is no git clone" >&2
        exit 2
      }
      ;;
    *)
      echo "usage: sh build.sh release [deb|linux-x86_64|linux-aarch64|windows|web|scorm12|source]..." >&2
      exit 2
      ;;
  esac
done

export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
if $in_git; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
else
  SOURCE_DATE_EPOCH=$(cat cmake/source-date)
  case "$SOURCE_DATE_EPOCH" in
    '' | *[!0-9]*)
      echo "release: no git history and no date in cmake/source-date" >&2
      exit 2
      ;;
  esac
fi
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

# Text files for Windows: CR LF line ends.
crlf() {
  sed 's/\r*$/\r/' "$1" >"$2"
}

# Modes as an archive should hold them, whatever the umask or the tools left:
# folders and programs 0755, every other file 0644.
normalise_modes() {
  find "$1" -type d -exec chmod 0755 {} +
  find "$1" -type f -exec chmod 0644 {} +
  find "$1" -type f \( -path '*/bin/velmora' -o -name velmora.exe \) -exec chmod 0755 {} +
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

# velmora for Linux on $1, linked statically, installed into a prefix-shaped
# folder (bin/, share/) that can be copied to /usr/local as it is; $2 is the
# toolchain file, empty for this machine's compiler.
make_linux() {
  local arch=$1 toolchain=$2
  local build=build-release/linux-$arch
  local folder=$stage/linux-$arch
  rm -rf "$build" "$folder"
  cmake -S . -B "$build" ${toolchain:+--toolchain "$toolchain"} "${release_options[@]}" \
    -DCMAKE_EXE_LINKER_FLAGS=-static -DVELMORA_ZSH_COMPLETIONS_DIR=share/zsh/site-functions \
    >/dev/null
  cmake --build "$build"
  cmake --install "$build" --prefix "$folder" --strip >/dev/null
  sed -e "s/@ARCH@/$arch/g" -e "s/@VERSION@/$version/g" manual/linux/LEGGIMI.txt >"$folder/LEGGIMI.txt"
  cp LICENSE "$folder/LICENSE.txt"
  # The C library and GCC's C++ runtime are linked in: their licences as
  # Debian ships them travel with it.
  mkdir -p "$folder/licenses"
  cp /usr/share/doc/libc6/copyright "$folder/licenses/glibc.txt"
  cp /usr/share/common-licenses/LGPL-2.1 "$folder/licenses/LGPL-2.1.txt"
  cp /usr/share/doc/gcc-12-base/copyright "$folder/licenses/libstdc++-libgcc.txt"
  cp /usr/share/common-licenses/GPL-3 "$folder/licenses/GPL-3.txt"
  normalise_modes "$folder"
  archive_tar "linux-$arch" "velmora-$version-linux-$arch" "dist/velmora-$version-linux-$arch.tar.gz"
}

make_linux_x86_64() { make_linux x86_64 ""; }
make_linux_aarch64() { make_linux aarch64 cmake/toolchains/aarch64-linux-gnu.cmake; }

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
  sed "s/@VERSION@/$version/g" manual/windows/LEGGIMI.txt >"$stage/LEGGIMI.txt"
  crlf "$stage/LEGGIMI.txt" "$folder/LEGGIMI.txt"
  crlf LICENSE "$folder/LICENSE.txt"
  # velmora.exe links GCC's C++ runtime and mingw-w64's start-up code and
  # threads statically: their licences as Debian ships them travel with it.
  crlf /usr/share/doc/gcc-mingw-w64-base/copyright "$folder/licenses/libstdc++-libgcc.txt"
  crlf /usr/share/common-licenses/GPL-3 "$folder/licenses/GPL-3.txt"
  crlf /usr/share/doc/mingw-w64-x86-64-dev/copyright "$folder/licenses/mingw-w64.txt"
  normalise_modes "$folder"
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
  licenses_page "$folder/licenses"
  cp manual/web/LEGGIMI.txt "$folder/LEGGIMI.txt"
  normalise_modes "$folder"
  archive_tar web "velmora-$version-web" "dist/velmora-$version-web.tar.gz"
}

# The site an LMS serves: the same files, with the manifest that lists them
# (imsmanifest.xml at the root); the page finds the LMS when it starts.
make_scorm12() {
  [ -d "$stage/web" ] || make_web
  rm -rf "${stage:?}/scorm12"
  cp -R "$stage/web" "$stage/scorm12"
  python3 scripts/scorm_manifest.py "$stage/scorm12" "$version"
  normalise_modes "$stage/scorm12"
  rm -rf "${stage:?}/zip" "$top/dist/velmora-$version-scorm12.zip"
  mkdir -p "$stage/zip"
  find "$stage/scorm12" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
  (cd "$stage/scorm12" && find . -type f | sed 's|^\./||' | sort |
    zip -q -X -D -9 "$top/dist/velmora-$version-scorm12.zip" -@)
}

# The page's footer links licenses/, which not every host lists as a folder:
# an index of its files.
licenses_page() {
  {
    echo '<!doctype html>'
    echo '<html lang="it"><head><meta charset="utf-8"><title>Velmora: licenze</title></head><body>'
    echo '<h1>Licenze di Velmora e delle parti che la pagina include</h1><ul>'
    (cd "$1" && for file in *.txt; do echo "<li><a href=\"$file\">$file</a></li>"; done)
    echo '</ul></body></html>'
  } >"$1/index.html"
}

make_source() {
  # git's own default umask for archives is 0002: group-writable files.
  git -c tar.umask=0022 archive --format=tar --prefix="velmora-$version/" HEAD |
    gzip -9 -n >"dist/velmora-$version.tar.gz"
}

rm -rf dist
mkdir -p dist "$stage"
version=$(velmora_version .)

for part in "${parts[@]}"; do
  echo "== release: $part"
  "make_${part//-/_}"
done
(cd dist && sha256sum -- velmora* >SHA256SUMS)
echo "The release files of velmora $version are in dist/:"
cat dist/SHA256SUMS
