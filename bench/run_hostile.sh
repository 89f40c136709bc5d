#!/usr/bin/env bash
# The hostile question banks and notes on the program's real path, against the
# real bank and notes, in one run: each made from the real one in a temporary
# folder and run under /usr/bin/time -v, a row of wall time and peak memory
# (max RSS) a case; fails when a case takes over 3 s or 400 MB, or fails to run.
#   bench/run_hostile.sh            (builds the bench preset first)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench --target hostile_bank tess_bank_document tess_notes --parallel 4 \
  >/dev/null
bin="$PWD/build-bench/bin"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

for kind in pictures text bookmarks zipbomb random cutshort \
  scans scans-large sizes sizes-4096 pictures-1950 mixed accents letters; do
  "$bin/hostile_bank" make "$kind" "$bin/musir.dll" "$work/$kind.docx" >/dev/null 2>&1
done
# The notes are read from the folder the program stands in.
mkdir "$work/real-notes" "$work/notes" "$work/notes-line" "$work/notes-mb-line" "$work/notes-feeds"
cp "$bin/mytext.dll" "$work/real-notes/"
for kind in notes notes-line notes-mb-line notes-feeds; do
  "$bin/hostile_bank" make "$kind" "$bin/mytext.dll" "$work/$kind/mytext.dll" >/dev/null 2>&1
done

failed=0
measure() {
  local name="$1"
  shift
  local status=0
  /usr/bin/time -v -o "$work/time" "$bin/hostile_bank" "$@" >"$work/out" 2>/dev/null || status=$?
  awk -F': ' -v name="$name" -v status="$status" '
    FILENAME ~ /time$/ && /Elapsed \(wall clock\)/ {
      n = split($NF, t, ":")
      for (i = 1; i <= n; ++i) wall = wall * 60 + t[i]
    }
    FILENAME ~ /time$/ && /Maximum resident set size/ { mb = $NF / 1024 }
    FILENAME ~ /out$/ && /^message: / { message = message "; " $2 }
    FILENAME ~ /out$/ && /^(preview|paper|export): / { sub(/^[a-z]+: [0-9]+ ms(, )?/, ""); result = $0 }
    END {
      bad = status != 0 || wall > 3 || mb > 400
      if (status != 0) result = "exit " status
      printf "%-40s %7.2f %8.0f  %s%s%s\n", name, wall, mb, result, message, bad ? "  << FAILED" : ""
      exit bad
    }' "$work/time" "$work/out" || failed=1
}

printf '%-40s %7s %8s  %s\n' case "wall s" "peak MB" result
measure "real bank: preview" preview "$bin/musir.dll"
measure "real bank: 50-question paper" paper "$bin/musir.dll"
measure "real notes: load, export, copy" notes "$work/real-notes"
measure "one picture x 12: preview" preview "$work/pictures.docx"
measure "one picture x 12: 50-question paper" paper "$work/pictures.docx"
measure "3.5M characters: preview" preview "$work/text.docx"
measure "3.5M characters: 50-question paper" paper "$work/text.docx"
measure "4,000 bookmarks: preview" preview "$work/bookmarks.docx"
measure "4,000 bookmarks: 8-question paper" paper "$work/bookmarks.docx" 8,0,0,0
measure "4,000 bookmarks: 50-question paper" paper "$work/bookmarks.docx"
measure "zip bomb: preview" preview "$work/zipbomb.docx"
measure "zip bomb: 50-question paper" paper "$work/zipbomb.docx"
measure "66 MB random: preview" preview "$work/random.docx"
measure "66 MB random: 50-question paper" paper "$work/random.docx"
measure "main part cut short: preview" preview "$work/cutshort.docx"
measure "main part cut short: 50-question paper" paper "$work/cutshort.docx"
measure "JPEG 2,000² of 20,000 scans: preview" preview "$work/scans.docx"
measure "JPEG 5,000² of 60,000 scans: preview" preview "$work/scans-large.docx"
measure "10 × 10 PNG at 400 sizes: preview" preview "$work/sizes.docx"
measure "10 × 10 PNG at 4,096 sizes: preview" preview "$work/sizes-4096.docx"
measure "1,950 PNGs of 256²: preview" preview "$work/pictures-1950.docx"
measure "500,000 Latin-Hebrew characters: preview" preview "$work/mixed.docx"
measure "a letter and 499,999 accents: preview" preview "$work/accents.docx"
measure "500,000 × a: preview" preview "$work/letters.docx"
measure "200 MB notes: load and export" notes "$work/notes"
measure "10 MB one-line notes: load and export" notes "$work/notes-line"
measure "1 MiB one-line notes: load, export, copy" notes "$work/notes-mb-line"
measure "1 MiB of line feeds: load, export, copy" notes "$work/notes-feeds"
measure "real notes: paste 1 MiB of letters x 2" notes "$work/real-notes" letters
measure "real notes: paste 1 MiB RTL marks x 2" notes "$work/real-notes" rtl
exit "$failed"
