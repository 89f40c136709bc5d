#!/usr/bin/env bash
# 1,000,000 draws clicked on the segregation form against the machine's pace, a
# bare loop of one std::chrono::system_clock::now() read and two draws of the
# same generator per draw, in one run; fails when the form takes over 2x the loop.
#   bench/run_segregation.sh            (builds the bench preset first)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench --target segregation_bench --parallel 3 >/dev/null
export QT_QPA_PLATFORM=offscreen
build-bench/bin/segregation_bench --benchmark_format=csv --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2>/dev/null |
  awk -F, '/_median"?,/ { gsub(/"/, "", $1); sub(/_median/, "", $1); t[$1] = $3 }
    END {
      printf "bare loop %.1f ms, form batch %.1f ms, ratio %.2f\n", t["BareLoop"], t["FormBatch"],
             t["FormBatch"] / t["BareLoop"]
      exit t["FormBatch"] > 2 * t["BareLoop"]
    }'
