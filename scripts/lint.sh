#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# The checks that read the sources without building them: the formatting,
# the shell scripts, and ESLint's recommended rules on the page's and the
# browser tests' JavaScript.
set -euo pipefail
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh lint
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
echo "Formatting: clean"

# Every shell script, following what each sources.
git ls-files -z '*.sh' .ci/run | xargs -0 shellcheck --external-sources
echo "Shell scripts: clean"

(cd web && node node_modules/eslint/bin/eslint.js --max-warnings 0 .)
echo "ESLint: clean"
