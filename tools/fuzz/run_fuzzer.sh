#!/usr/bin/env bash
# run_fuzzer.sh FUZZER CORPUS WORKDIR SECONDS: runs a libFuzzer target for SECONDS with a fixed seed, from
# the committed CORPUS. New inputs go to WORKDIR/corpus, emptied first so every run starts alike; a crash
# leaves its input in WORKDIR (crash-*, timeout-*, oom-*) and fails the run.
set -euo pipefail
fuzzer=$1 corpus=$2 work=$3 seconds=$4
rm -rf "$work"
mkdir -p "$work/corpus"
exec "$fuzzer" -seed=1 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "$corpus"
