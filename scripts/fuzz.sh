#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Fuzzes the whole dialogue with a fixed seed, starting from the transcript
# inputs and fuzz/seeds/:
#   sh build.sh fuzz [SECONDS] [--throughput-only] [--source DIR] [--build DIR]
# SECONDS (FUZZ_SECONDS, else 60: what CI runs) go first to the throughput build
# (fuzzing instrumentation only), then as many to the sanitizer build (ASan and
# UBSan), which starts by replaying everything the first one found. Fails on
# any crash, leak, sanitizer report, broken property or input slower than
# FUZZ_TIMEOUT seconds (5). Then merges the corpus, replays it in a coverage
# build (which checks the properties once more) and reports the line coverage
# of src/.
#
# --throughput-only runs the throughput build alone, from the seeds afresh,
# with no merge and no coverage report: one quick verdict on one tree, as a
# mutation check needs. The status is 1 for a finding and 3 when the tree
# does not build. --source takes the tree from DIR instead of this one,
# --build puts that build in DIR (build-fuzz-throughput by default); an
# existing build folder is only brought up to date.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh
root=$PWD

seconds=${FUZZ_SECONDS:-60}
throughput_only=false
source_dir=$root
build_dir=""
while [ $# -gt 0 ]; do
  case "$1" in
    --throughput-only) throughput_only=true ;;
    --source) source_dir=$(cd "$2" && pwd); shift ;;
    --build) build_dir=$2; shift ;;
    [0-9]*) seconds=$1 ;;
    *)
      echo "usage: sh build.sh fuzz [SECONDS] [--throughput-only] [--source DIR] [--build DIR]" >&2
      exit 2
      ;;
  esac
  shift
done
timeout=${FUZZ_TIMEOUT:-5}
sh scripts/install-deps.sh fuzz
prefer_ninja

# Configures DIR (once) and builds one target in it: build DIR TARGET CMAKE_OPTIONS...
build() {
  local dir=$1 target=$2
  shift 2
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$source_dir" -B "$dir" -DBUILD_TESTING=OFF \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DVELMORA_WERROR=${VELMORA_WERROR:-OFF}" "$@" >/dev/null
  fi
  cmake --build "$dir" --target "$target" >"$dir/fuzz-build.log" 2>&1 ||
    { cat "$dir/fuzz-build.log" >&2; exit 3; }
}

# The longest input: the longest answer the dialogue keeps (1,024 bits, a
# sign change at its limit) and a few menu choices around it. Longer inputs
# only repeat what shorter ones reach, at up to three times the cost each.
max_len=1400
# libFuzzer's schedule looks each feature a run hits up among the rarest ones
# kept; with its default of 100 that search took a third of the time once the
# corpus had grown. Twenty keep the schedule's aim at a fifth of the cost.
rarest=20

# Fuzzes for $seconds with one binary over one corpus: fuzz BINARY CORPUS
# Prints the final statistics; libFuzzer's own status says whether it found
# anything, and the input that did is left next to the binary.
fuzz() {
  local binary=$1 corpus=$2 log
  log="$(dirname "$binary")/fuzz.log"
  if ! "$binary" -seed=1 -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 \
    -max_len=$max_len -entropic_number_of_rarest_features=$rarest -print_final_stats=1 \
    -artifact_prefix="$(dirname "$binary")/" "$corpus" >"$log" 2>&1; then
    grep -v '^#' "$log" | tail -40 >&2
    echo "fuzz: FINDING by $binary (whole log: $log)" >&2
    exit 1
  fi
  echo "fuzz: $binary: $(awk '/^stat::number_of_executed_units/ { print $2 }' "$log") runs," \
    "$(awk '/^stat::average_exec_per_sec/ { print $2 }' "$log") per second, no finding"
}

seeds() {
  rm -rf "$1" && mkdir -p "$1"
  cp "$source_dir"/tests/transcripts/*.in "$source_dir"/fuzz/seeds/* "$1"/
}

if $throughput_only; then
  build_dir=${build_dir:-build-fuzz-throughput}
  build "$build_dir" fuzz_dialogue -DVELMORA_FUZZ=ON -DVELMORA_FUZZ_SANITIZERS=OFF
  seeds "$build_dir/corpus"
  fuzz "$build_dir/fuzz/fuzz_dialogue" "$build_dir/corpus"
  exit 0
fi

throughput=${build_dir:-build-fuzz-throughput}
build "$throughput" fuzz_dialogue -DVELMORA_FUZZ=ON -DVELMORA_FUZZ_SANITIZERS=OFF
build build-fuzz fuzz_dialogue -DVELMORA_FUZZ=ON
build build-fuzz-coverage fuzz_replay -DVELMORA_FUZZ_COVERAGE=ON

# One corpus for both builds, kept between runs on this machine.
corpus=build-fuzz/corpus
merged=build-fuzz/merged
mkdir -p "$corpus"
cp "$source_dir"/tests/transcripts/*.in "$source_dir"/fuzz/seeds/* "$corpus"/
fuzz "$throughput/fuzz/fuzz_dialogue" "$corpus"
fuzz build-fuzz/fuzz/fuzz_dialogue "$corpus"

rm -rf "$merged" && mkdir -p "$merged"
"$throughput/fuzz/fuzz_dialogue" -merge=1 -timeout="$timeout" "$merged" "$corpus" \
  2>build-fuzz/merge.log || { cat build-fuzz/merge.log; exit 1; }

profiles=build-fuzz-coverage/profiles
rm -rf "$profiles"
LLVM_PROFILE_FILE="$profiles/%p.profraw" build-fuzz-coverage/fuzz/fuzz_replay "$merged"
llvm-profdata merge -sparse "$profiles"/*.profraw -o build-fuzz-coverage/corpus.profdata
llvm-cov report build-fuzz-coverage/fuzz/fuzz_replay \
  -instr-profile=build-fuzz-coverage/corpus.profdata "$source_dir/src/" \
  >build-fuzz-coverage/report.txt
echo "Corpus of $(find "$merged" -type f | wc -l) inputs; line coverage of src/:" \
  "$(awk '/^TOTAL/ { print $10 }' build-fuzz-coverage/report.txt)"
