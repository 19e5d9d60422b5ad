#!/usr/bin/env bash
# Whole-process costs that must grow with the work and no faster, as ratios measured in one run:
# HTML export at 5M records against 1M (at most 6x), sort at 10M against `LC_ALL=C sort -s` on
# the same key (at most 1x), and the duplicates listing of 1M records against sqlite3 importing
# the file and running the equivalent GROUP BY ... HAVING COUNT(*) > 1 (at most 1x). The 5M and
# 10M files repeat the records of records-1m.csv and are made in DATA_DIR when missing.
# Prints wall time and CPU time (user + system): on a shared machine the CPU time is the steadier.
# Usage: bench/cli-growth.sh [BUILD_DIR] [DATA_DIR]
runs_default=3
source "$(dirname "$0")/spolecne.sh"

for n in 5 10; do
  f=$data/records-${n}m.csv
  [ -f "$f" ] || { head -n 1 "$data/records-1m.csv"; for _ in $(seq "$n"); do tail -n +2 "$data/records-1m.csv"; done; } >"$f"
done

# best wall time over $runs runs with its CPU seconds: prints "seconds cpu_seconds"
best_cpu() {
  local best_t="" best_c=""
  for _ in $(seq "$runs"); do
    /usr/bin/time -f "%e %U %S" -o "$out/t" "$@" >/dev/null 2>&1
    read -r t u s <"$out/t"
    if [ -z "$best_t" ] || awk "BEGIN{exit !($t < $best_t)}"; then best_t=$t; best_c=$(awk "BEGIN{print $u + $s}"); fi
  done
  echo "$best_t $best_c"
}
ratio() {  # label a_wall a_cpu b_wall b_cpu
  awk -v l="$1" -v at="$2" -v ac="$3" -v bt="$4" -v bc="$5" 'BEGIN {
    printf "%-44s %7.2f s (cpu %6.2f) | %7.2f s (cpu %6.2f) | ratio %.2f (cpu %.2f)\n", l, at, ac, bt, bc, at/bt, ac/bc }'
}

cat "$data/records-1m.csv" "$data/records-5m.csv" >/dev/null  # warm the page cache
read -r h1 c1 < <(best_cpu "$cli" export --header --format html "$data/records-1m.csv" "$out/e.html")
read -r h5 c5 < <(best_cpu "$cli" export --header --format html "$data/records-5m.csv" "$out/e.html")
rm -f "$out/e.html"
ratio "export html 5M | 1M (target <= 6)" "$h5" "$c5" "$h1" "$c1"

in=$data/records-10m.csv
cat "$in" >/dev/null
read -r st sc < <(best_cpu "$cli" sort --header --field 3 "$in" "$out/sorted.csv")
rm -f "$out/sorted.csv"
read -r gt gc < <(best_cpu env LC_ALL=C sort -s -t'|' -k3,3 -o "$out/gnu.csv" "$in")
rm -f "$out/gnu.csv"
ratio "sort 10M | LC_ALL=C sort -s -k3,3 (<= 1)" "$st" "$sc" "$gt" "$gc"

in=$data/records-1m.csv
read -r dt dc < <(best_cpu "$cli" list duplicates --header --field 1 "$in")
read -r qt qc < <(best_cpu sqlite3 :memory: -cmd "create table t(c1,c2,c3,c4,c5,c6,c7,c8,c9,c10);" \
  -cmd ".mode csv" -cmd ".separator \"|\" \"\\r\\n\"" -cmd ".import --skip 1 $in t" \
  "select rowid, c1 from t where lower(c1) in (select lower(c1) from t group by 1 having count(*) > 1) order by rowid;")
ratio "list duplicates 1M | sqlite3 GROUP BY (<= 1)" "$dt" "$dc" "$qt" "$qc"
