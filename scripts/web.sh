#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Builds the browser edition into build-web/site/, one folder of static files
# (the page, velmora.js and velmora.wasm, the terminal's own files) that any
# static web server or file host can serve.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh
sh scripts/install-deps.sh web
prefer_ninja

# Debian's emcc runs its JavaScript tools with whatever node is first on the
# PATH; a node not from Debian does not look in Debian's module folder.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  "-DVELMORA_WERROR=${VELMORA_WERROR:-OFF}" >/dev/null
cmake --build build-web
echo "The site is in build-web/site/"
