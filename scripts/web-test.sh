#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# The browser edition end to end: builds the site, then types every transcript
# into it in Debian's Chromium and compares the program's output and status.
# Pass --screenshot FILE to keep a picture of the page.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh
sh scripts/install-deps.sh browser
bash scripts/web.sh

node=$(node20)
"$node" web/test/browser_test.js "$@"
"$node" web/test/delivery_test.js
"$node" web/test/sheet_test.js
