#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# The browser edition end to end: builds the site, then types every transcript
# into it in Debian's Chromium and compares the program's output and status.
# Pass --screenshot FILE to keep a picture of the page.
set -euo pipefail
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh browser
bash scripts/web.sh

# Playwright needs Node.js 20 or newer; where the machine's is older the
# installer put a pinned one in build-web/node20.
node=node
for candidate in build-web/node20/node_modules/node-linux-*/bin/node; do
  if [ -x "$candidate" ]; then node=$PWD/$candidate; fi
done
"$node" web/test/browser_test.js "$@"
"$node" web/test/delivery_test.js
"$node" web/test/sheet_test.js
