#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Builds velmora and the floor programs in release mode and measures them in
# one run: sh build.sh bench [INTERACTIONS [HUGE_WORD_LENGTH]]
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh
sh scripts/install-deps.sh bench
prefer_ninja
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench \
  --target velmora velmora_bench floor_session floor_responder floor_hello
build-bench/velmora_bench build-bench "$@"
