#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# The mutation check, run by hand (tens of minutes): sh build.sh mutants [all]
# Plants one mechanical fault at a time in src/number, src/exercises and
# src/screens (tests/mutants/mutate.py lists them) in a scratch copy of this
# tree, never in the tree itself, and asks whether anything notices: the
# build, then the Linux suite (stopping at its first failure), then 30 seconds
# of the fuzz target's throughput build from the seed corpus. A mutant nothing
# notices survives. Those that are the same program in every observable way
# are listed, each with its reason, in tests/mutants/equivalent.txt, and
# skipped.
#
# By default it takes an evenly spread, fixed sample of MUTANTS_SAMPLE (40)
# of the listed mutants, which fits in well under an hour; `all` takes every
# one. Prints each survivor, then `mutants: K killed, S survived`; the status
# is 1 when any survived. The copy and its two build folders stay in
# build-mutants/, so that the next run rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh
root=$PWD
sh scripts/install-deps.sh test fuzz
use_all_cores
prefer_ninja

work=$root/build-mutants
tree=$work/tree
build=$work/build
fuzz_build=$work/fuzz-throughput
fuzz_seconds=${MUTANTS_FUZZ_SECONDS:-30}
equivalents=tests/mutants/equivalent.txt

# Brings the copy up to date with the files of this tree, tracked or not
# (ignored ones aside), copying only those that differ so that the builds
# stay incremental.
sync_tree() {
  mkdir -p "$tree"
  git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
    if [ -f "$file" ] && ! cmp -s "$file" "$tree/$file"; then
      mkdir -p "$tree/$(dirname "$file")"
      cp -p "$file" "$tree/$file"
    fi
  done
}

build_tree() {
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$tree" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
  fi
  cmake --build "$build" >"$work/build.log" 2>&1
}

# The whole suite, stopping at its first failure. The unit tests in one
# process and the transcripts go first: they notice most mutants, and CTest
# starts each unit test in a process of its own. A mutant that makes a loop
# endless is noticed by the time limit (the suite takes seconds).
run_suite() {
  timeout 300 "$build/tests/velmora_tests" --gtest_fail_fast --gtest_brief=1 >"$work/ctest.log" 2>&1 &&
    ctest --test-dir "$build" -R '^transcript[.]' --stop-on-failure --timeout 60 \
      >>"$work/ctest.log" 2>&1 &&
    ctest --test-dir "$build" --stop-on-failure --timeout 60 >>"$work/ctest.log" 2>&1
}

# The fuzz target's throughput build of the copy, from the seeds afresh:
# status 1 for a finding, 3 when it does not build.
run_fuzzer() {
  FUZZ_SECONDS=$fuzz_seconds bash "$tree/scripts/fuzz.sh" --throughput-only \
    --build "$fuzz_build" >"$work/fuzz.log" 2>&1
}

# What notices the mutant now in the copy: build, tests, fuzzer or nothing.
verdict() {
  if ! build_tree; then
    echo build
  elif ! run_suite; then
    echo tests
  else
    local status=0
    run_fuzzer || status=$?
    case $status in
      0) echo nothing ;;
      3) echo build ;;
      *) echo fuzzer ;;
    esac
  fi
}

mkdir -p "$work"
sync_tree
echo "mutants: checking the unmutated copy" >&2
if [ "$(verdict)" != nothing ]; then
  echo "mutants: the unmutated tree already fails; see $work/*.log" >&2
  exit 2
fi

sample=${MUTANTS_SAMPLE:-40}
[ "${1:-}" = all ] && sample=0
mapfile -t mutants < <(python3 tests/mutants/mutate.py list "$tree" --sample "$sample")
# An entry whose line moved names a mutant that no longer exists.
python3 tests/mutants/mutate.py list "$tree" | cut -f1 >"$work/keys"
grep -v '^#' "$equivalents" | cut -d' ' -f1 | while read -r key; do
  grep -qxF "$key" "$work/keys" || echo "mutants: $equivalents names no mutant $key" >&2
done
killed=0
survived=0
skipped=0
started=$SECONDS
for i in "${!mutants[@]}"; do
  key=${mutants[$i]%%$'\t'*}
  if grep -q "^$key " "$equivalents"; then
    skipped=$((skipped + 1))
    continue
  fi
  file=${key%%:*}
  python3 tests/mutants/mutate.py apply "$tree" "$key"
  noticed=$(verdict)
  cp "$root/$file" "$tree/$file"  # a new time, so the next build sees the file again
  echo "[$((i + 1))/${#mutants[@]} $((SECONDS - started)) s] $key: noticed by $noticed" >&2
  if [ "$noticed" = nothing ]; then
    survived=$((survived + 1))
    echo "SURVIVED ${mutants[$i]}"
  else
    killed=$((killed + 1))
  fi
done
# The copy is left as this tree is, for the next run's incremental build.
build_tree || true

echo "mutants: $skipped skipped as equivalent, in $((SECONDS - started)) s"
echo "mutants: $killed killed, $survived survived"
[ "$survived" -eq 0 ]
