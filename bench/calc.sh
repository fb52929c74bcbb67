#!/usr/bin/env bash
# The calculation benchmarks, median of 15 repetitions run in random order so
# that a change of load on the host spreads over all of them; then one
# evaluation as a multiple of the plain transcription timed in the same run,
# and one evaluation by IAPWS-IF97 as a multiple of one by IFC-67 (CPU time).
# Extra arguments go to the benchmark program. Uses the bench build.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BENCH_BUILD_DIR:-build/bench}
out=$("$build/bench/lumero_bench" --benchmark_repetitions=15 --benchmark_min_time=0.05 \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_format=console --benchmark_color=false "$@")
printf '%s\n' "$out"
median() { awk -v n="$1_median" '$1 == n { print $4; exit }' <<<"$out"; }
eval_ns=$(median BM_Evaluation)
plain_ns=$(median BM_Transcription)
if97_ns=$(median BM_If97Evaluation)
if [ -n "$eval_ns" ] && [ -n "$plain_ns" ]; then
  awk -v e="$eval_ns" -v p="$plain_ns" \
    'BEGIN { printf "evaluation: %.2f x the plain transcription\n", e / p }'
fi
if [ -n "$eval_ns" ] && [ -n "$if97_ns" ]; then
  awk -v f="$if97_ns" -v e="$eval_ns" \
    'BEGIN { printf "IAPWS-IF97: %.2f x the IFC-67 evaluation\n", f / e }'
fi
