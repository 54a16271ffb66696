#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Builds everything with clang and libc++ (GoogleTest from Debian's sources,
# warnings as errors) and runs the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh

sh scripts/install-deps.sh libcxx
prefer_ninja
cmake --preset libcxx >/dev/null
cmake --build --preset libcxx
ctest --preset libcxx
