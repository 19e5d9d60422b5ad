#!/usr/bin/env bash
# Whole-process timing of `tabulon-cli export` in each format on the 1,000,000-record file, with
# peak memory against the file size, and the HTML export side by side with sqlite3 importing the
# file and writing it with `.mode html`. Usage: bench/cli-export.sh [BUILD_DIR] [DATA_DIR]
runs_default=3
source "$(dirname "$0")/spolecne.sh"

in=$data/records-1m.csv
size_kb=$(( $(stat -c %s "$in") / 1024 ))
cat "$in" >/dev/null  # warm the page cache
for f in xml csv-semicolon csv-pipe txt html; do
  read -r t m < <(best "$cli" export --header --format "$f" "$in" "$out/export.$f")
  awk -v f="$f" -v t="$t" -v m="$m" -v sz="$size_kb" 'BEGIN {
    printf "export %-14s %6.2f s %7.0f MB (%.2f x file)\n", f, t, m/1024, m/sz }'
done
read -r ht hm < <(best "$cli" export --header --format html "$in" "$out/export.html")
read -r st sm < <(best sqlite3 :memory: -cmd ".mode csv" -cmd ".separator \"|\"" -cmd ".import $in t" \
  -cmd ".mode html" -cmd ".output $out/sqlite.html" "select * from t;")
awk -v ht="$ht" -v st="$st" -v sm="$sm" 'BEGIN {
  printf "html: tabulon-cli %6.2f s | sqlite3 import + .mode html %6.2f s %7.0f MB | time ratio %.2f\n",
    ht, st, sm/1024, ht/st }'
