#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# The browser edition end to end: builds the site, checks the rule that picks
# the dialogue's view in Node.js, then, in each browser engine,
# web/test/engines_test.js types every transcript into it and compares the
# program's output and status, and zoom_test.js (WebKit zoomed for real)
# checks the type and the view at each zoom and width; Chromium also runs the
# checks only its own hooks allow (browser_test.js), the delivery and the
# worksheets. --engine NAME (chromium, firefox or webkit) runs one
# engine; other arguments (--only TEXT, --screenshot FILE) go to the Chromium
# checks.
set -euo pipefail
cd "$(dirname "$0")/.."

engines=(chromium firefox webkit)
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --engine) engines=("$2"); shift 2 ;;
    --engine=*) engines=("${1#--engine=}"); shift ;;
    *) args+=("$1"); shift ;;
  esac
done
for engine in "${engines[@]}"; do
  case "$engine" in
    chromium | firefox | webkit) ;;
    *) echo "web-test: no engine $engine (chromium, firefox or webkit)" >&2; exit 2 ;;
  esac
done

# shellcheck source=scripts/lib.sh
. scripts/lib.sh
sh scripts/install-deps.sh browser
bash scripts/web.sh

node=$(node20)
status=0
for engine in "${engines[@]}"; do
  started=$SECONDS
  if [ "$engine" = chromium ]; then
    "$node" web/test/browser_test.js "${args[@]+"${args[@]}"}" || status=1
    "$node" web/test/delivery_test.js || status=1
    "$node" web/test/sheet_test.js || status=1
  fi
  "$node" web/test/engines_test.js --engine "$engine" || status=1
  "$node" web/test/zoom_test.js --engine "$engine" || status=1
  echo "web-test: $engine took $((SECONDS - started)) s"
done
exit $status
