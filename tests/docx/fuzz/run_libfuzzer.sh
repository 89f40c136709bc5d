#!/usr/bin/env bash
# Builds the .docx reader's fuzz target with clang, libFuzzer and the address
# and undefined behaviour sanitizers (the fuzz preset) and fuzzes it:
# run_libfuzzer.sh [RUNS] [WORKDIR]. TESS_FUZZ_SECONDS bounds the run in time
# as well; CMAKE_BUILD_PARALLEL_LEVEL sets the build's jobs.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
runs="${1:-200000}"
work="${2:-$(mktemp -d)}"
mkdir -p "$work/corpus"
(cd "$root" && cmake --preset fuzz >/dev/null &&
  cmake --build --preset fuzz --target docx_fuzz docx_fuzz_seeds)
# Seeds: the packages the mutation driver starts from, and their main parts.
(cd "$work" && "$root/build-fuzz/bin/docx_fuzz_seeds" corpus)
# The corpus beside this script (deep nesting, many attributes, huge texts,
# small sound documents) is read too; new finds go to the work folder's.
cd "$work" && QT_QPA_PLATFORM=offscreen "$root/build-fuzz/bin/docx_fuzz" -runs="$runs" \
  -max_len=262144 -rss_limit_mb=2048 \
  ${TESS_FUZZ_SECONDS:+-max_total_time=$TESS_FUZZ_SECONDS} corpus "$here/corpus"
