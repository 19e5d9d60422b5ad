#!/usr/bin/env bash
# Whole-process timing of `tabulon-cli copy` against `sqlite3 :memory:` importing the same file,
# side by side in one run, with peak memory. Usage: bench/cli-copy.sh [BUILD_DIR] [DATA_DIR]
source "$(dirname "$0")/spolecne.sh"

for f in records-1m.csv records-100k.csv wide-10k.csv; do
  in=$data/$f
  size_kb=$(( $(stat -c %s "$in") / 1024 ))
  cat "$in" >/dev/null  # warm the page cache
  read -r ct cm < <(best "$cli" copy --header "$in" "$out/copy.csv")
  cmp -s "$in" "$out/copy.csv" || { echo "$f: copy differs from its input"; exit 1; }
  read -r st sm < <(best sqlite3 :memory: -cmd ".mode csv" -cmd ".separator \"|\"" ".import $in t")
  awk -v f="$f" -v ct="$ct" -v cm="$cm" -v st="$st" -v sm="$sm" -v sz="$size_kb" 'BEGIN {
    printf "%-18s tabulon-cli copy %6.2f s %7.0f MB (%.2f x file) | sqlite3 import %6.2f s %7.0f MB | time ratio %.2f\n",
      f, ct, cm/1024, cm/sz, st, sm/1024, ct/st }'
done
