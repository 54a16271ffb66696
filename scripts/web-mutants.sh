#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# The mutation check of the page's JavaScript: StrykerJS (pinned in
# web/package-lock.json) plants one slip at a time in every module of
# web/page/ and runs the unit tests of web/test/unit/ that reach it (its tap
# runner, one test file at a time). Fails when a mutant survives that is not
# explained where it stands (a "Stryker disable next-line" comment above it
# saying why it is equivalent; docs/testing.md); the report is in
# build-web-mutants/. Arguments go to Stryker (--mutate
# page/velmora-answer.js, say, for one module).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh
sh scripts/install-deps.sh unit
cd web
exec "$(cd .. && node20)" node_modules/@stryker-mutator/core/bin/stryker.js run stryker.config.mjs "$@"
