#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Writes the expected dialogue of transcripts from the program as it is:
#   sh build.sh transcript [NAME...]
# For each NAME (every tests/transcripts/*.in by default) it feeds NAME.in to
# velmora, with the arguments in NAME.args if there is one, writes NAME.out
# and NAME.status, and shows how they differ from what was there before (all
# of them, for a new transcript). Builds what that needs first, in build/
# (VELMORA_BUILD_DIR). Each one is then checked as the suite checks it, so that
# a dialogue that changes from run to run (exercises without --seed) or
# writes a byte above 0x7F fails here and not later.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh

cases=tests/transcripts
names=()
for name in "$@"; do
  name=${name%.in}
  name=${name##*/}
  if [ ! -f "$cases/$name.in" ]; then
    echo "velmora: there is no $cases/$name.in; write the answers to type there first" >&2
    exit 2
  fi
  names+=("$name")
done
if [ ${#names[@]} -eq 0 ]; then
  for input in "$cases"/*.in; do
    names+=("$(basename "$input" .in)")
  done
fi

sh scripts/install-deps.sh test
use_all_cores
prefer_ninja
build=${VELMORA_BUILD_DIR:-build}
if ! grep -qx 'BUILD_TESTING:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  cmake -S . -B "$build" -DBUILD_TESTING=ON >/dev/null
fi
cmake --build "$build" --target velmora run_transcript

before=$(mktemp -d)
trap 'rm -rf "$before"' EXIT
changed=0
for name in "${names[@]}"; do
  for kind in out status; do
    if [ -f "$cases/$name.$kind" ]; then
      cp "$cases/$name.$kind" "$before/$name.$kind"
    fi
  done
  VELMORA_UPDATE_TRANSCRIPTS=1 "$build/tests/run_transcript" "$build/velmora" "$cases/$name"
  for kind in out status; do
    old=$before/$name.$kind
    [ -f "$old" ] || old=/dev/null
    # --text: a dialogue may echo control bytes that the input holds.
    diff -u --text --label "$name.$kind before" --label "$name.$kind now" \
      "$old" "$cases/$name.$kind" || changed=$((changed + 1))
  done
done
# The clock seeds the exercises once a second: a second later, a dialogue
# drawn from it no longer matches what was written.
sleep 1
for name in "${names[@]}"; do
  if ! "$build/tests/run_transcript" "$build/velmora" "$cases/$name"; then
    echo "velmora: transcript $name, just written, fails its own check (see above)" >&2
    exit 1
  fi
done
echo "transcript: ${#names[@]} written, $changed expected files changed;" \
  "review the difference above before committing it"
