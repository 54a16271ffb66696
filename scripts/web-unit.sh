#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# The page's modules tested where they are written: web/test/unit/*_test.js, run
# by Node.js's own test runner on happy-dom's document (pinned in
# web/package-lock.json), in seconds and without a browser or the program.
# Arguments go to node --test (--test-name-pattern TEXT, say).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh
sh scripts/install-deps.sh unit
cd web
exec "$(cd .. && node20)" --test "$@" test/unit/
