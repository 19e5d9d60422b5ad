#!/usr/bin/env bash
# Whole-process timing of `tabulon-cli copy` against `sqlite3 :memory:` importing the same file,
# side by side in one run, with peak memory. Usage: bench/cli-copy.sh [BUILD_DIR] [DATA_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
data=${2:-$here/bench-data}
cli=$build/cli/tabulon-cli
runs=${RUNS:-5}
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
