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
# shellcheck source=scripts/lib.sh
. scripts/lib.sh
sh scripts/install-deps.sh browser web-bench
bash scripts/web.sh

# Lighthouse starts further node programs: the same node, first on the PATH.
node=$(node20)
PATH="$(dirname "$node"):$PATH" "$node" web/bench/web_bench.js "$@"
