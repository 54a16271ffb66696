#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Fuzzes the whole dialogue for a bounded time (sh build.sh fuzz [SECONDS], 60 by default)
# with a fixed seed, starting from the transcript inputs and fuzz/seeds/.
# Fails on any crash, leak, sanitizer report, broken property or input slower
# than FUZZ_TIMEOUT seconds. Then merges the corpus, replays it in a coverage
# build (which checks the properties once more) and reports the line
# coverage of src/.
set -euo pipefail
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh fuzz

configure() {
  CC=clang CXX=clang++ cmake -S . -B "$1" -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "${@:2}" >/dev/null
}
configure build-fuzz -DVELMORA_FUZZ=ON
cmake --build build-fuzz --target fuzz_dialogue
configure build-fuzz-coverage -DVELMORA_FUZZ_COVERAGE=ON
cmake --build build-fuzz-coverage --target fuzz_replay

corpus=build-fuzz/corpus
merged=build-fuzz/merged
mkdir -p "$corpus"
cp tests/transcripts/*.in fuzz/seeds/* "$corpus"/
build-fuzz/fuzz/fuzz_dialogue -seed=1 -max_total_time="${1:-${FUZZ_SECONDS:-60}}" \
  -timeout="${FUZZ_TIMEOUT:-5}" -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 \
  -artifact_prefix=build-fuzz/ "$corpus"

rm -rf "$merged" && mkdir -p "$merged"
build-fuzz/fuzz/fuzz_dialogue -merge=1 -timeout="${FUZZ_TIMEOUT:-5}" "$merged" "$corpus" \
  2>build-fuzz/merge.log || { cat build-fuzz/merge.log; exit 1; }

profiles=build-fuzz-coverage/profiles
rm -rf "$profiles"
LLVM_PROFILE_FILE="$profiles/%p.profraw" build-fuzz-coverage/fuzz/fuzz_replay "$merged"
llvm-profdata merge -sparse "$profiles"/*.profraw -o build-fuzz-coverage/corpus.profdata
llvm-cov report build-fuzz-coverage/fuzz/fuzz_replay \
  -instr-profile=build-fuzz-coverage/corpus.profdata src/ >build-fuzz-coverage/report.txt
echo "Corpus of $(ls "$merged" | wc -l) inputs; line coverage of src/:" \
  "$(awk '/^TOTAL/ { print $10 }' build-fuzz-coverage/report.txt)"
