#!/usr/bin/env bash
# Opening the 152-question bank and writing a 50-question paper: the document
# engine against python-docx on the program's own bank, the musir.dll that the
# build puts beside the program, in one run. Both sides report a median, which
# other work on the machine disturbs least.
#   bench/run_office.sh            (builds the bench preset first)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench --target office_bench tess_bank_document --parallel 3 >/dev/null
bank="$PWD/build-bench/bin/musir.dll"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
echo "bank: $bank, $(stat -c %s "$bank") bytes"
build-bench/bin/office_bench --bank="$bank" --benchmark_format=csv --benchmark_min_time=0.2 \
  --benchmark_repetitions=9 --benchmark_report_aggregates_only=true 2>/dev/null |
  grep -E '^"?(OpenBank|WritePaper)_median' > "$work/engine.csv"
/usr/bin/python3 bench/office_bench.py "$bank" 30 > "$work/python.txt"
printf '%-12s %14s %14s %8s\n' work "engine ms" "python-docx ms" ratio
for name in OpenBank WritePaper; do
  engine="$(grep "^\"\?${name}_median" "$work/engine.csv" | cut -d, -f3)"  # real_time, in ms
  python="$(grep "^$name " "$work/python.txt" | cut -d' ' -f2)"
  awk -v n="$name" -v e="$engine" -v p="$python" 'BEGIN { printf "%-12s %14.3f %14.3f %7.1fx\n", n, e, p, p / e }'
done
