#!/usr/bin/env bash
# Whole-process timing of `tabulon-cli export` in each format on the 1,000,000-record file, with
# peak memory against the file size, and the HTML export side by side with sqlite3 importing the
# file and writing it with `.mode html`. Usage: bench/cli-export.sh [BUILD_DIR] [DATA_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
data=${2:-$here/bench-data}
cli=$build/cli/tabulon-cli
runs=${RUNS:-3}
[ -x "$cli" ] || { echo "build tabulon-cli first ($cli)"; exit 1; }
[ -f "$data/records-1m.csv" ] || "$here/scripts/gen-bench-data" "$data"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# best wall time and its peak RSS over $runs runs: prints "seconds kilobytes"
best() {
  local best_t="" best_m=""
  for _ in $(seq "$runs"); do
    /usr/bin/time -f "%e %M" -o "$out/t" "$@" >/dev/null 2>&1
    read -r t m <"$out/t"
    if [ -z "$best_t" ] || awk "BEGIN{exit !($t < $best_t)}"; then best_t=$t; best_m=$m; fi
  done
  echo "$best_t $best_m"
}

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
