#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# The browser edition's figures: builds the site, then measures, from
# python3 -m http.server, the bytes of a first visit, the first prompt on a
# throttled phone (median of five) and Lighthouse's scores, mobile and desktop.
# Pass --runs N for another number of throttled visits.
set -euo pipefail
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh browser web-bench
bash scripts/web.sh

# As in web-test.sh: Node.js 20 from build-web/node20 where the machine's is older.
node=node
for candidate in build-web/node20/node_modules/node-linux-*/bin/node; do
  if [ -x "$candidate" ]; then node=$PWD/$candidate; fi
done
PATH="$(dirname "$(command -v "$node")"):$PATH" "$node" web/bench/web_bench.js "$@"
