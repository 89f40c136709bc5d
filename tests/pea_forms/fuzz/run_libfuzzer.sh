#!/usr/bin/env bash
# Builds the genotype entry target with clang, libFuzzer and the address and
# undefined behaviour sanitizers (the fuzz preset) and fuzzes it:
# run_libfuzzer.sh [RUNS] [WORKDIR]. TESS_FUZZ_SECONDS bounds the run in time
# as well; CMAKE_BUILD_PARALLEL_LEVEL sets the build's jobs.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
runs="${1:-200000}"
work="${2:-$(mktemp -d)}"
mkdir -p "$work/corpus"
(cd "$root" && cmake --preset fuzz >/dev/null && cmake --build --preset fuzz --target genotype_fuzz)
# The corpus beside this script is read too; new finds go to the work
# folder's. Qt's caches grow over the first inputs, which the leak check after
# each input takes for leaks; leaks are still looked for when the run ends.
cd "$work" && QT_QPA_PLATFORM=offscreen \
  LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0" \
  "$root/build-fuzz/bin/genotype_fuzz" -runs="$runs" -max_len=1024 -detect_leaks=0 \
  ${TESS_FUZZ_SECONDS:+-max_total_time=$TESS_FUZZ_SECONDS} corpus "$here/corpus"
