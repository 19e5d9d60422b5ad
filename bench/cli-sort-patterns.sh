#!/usr/bin/env bash
# Whole-process timing of `tabulon-cli sort` (read, sort, write) of 1,000,000 records whose sort
# field comes in orders that split the quicksort badly: ascending then descending
# (0,1,...,1,0, each value twice), two interleaved ascending runs (0,2,4,...,1,3,5,...) and an
# organ pipe (0,2,4,...,5,3,1), next to a random order and one value throughout. Prints each order's time and its
# ratio to the random order (target: at most 2).
# Usage: bench/cli-sort-patterns.sh [BUILD_DIR] [RECORDS]
runs_default=3
needs_data=0
source "$(dirname "$0")/spolecne.sh" "${1:-}"
n=${2:-1000000}

# Records "id|key|text": the key zero-padded, so the byte order is the number order.
make_input() {
  awk -v n="$n" -v order="$1" 'BEGIN {
    srand(7); h = int(n / 2)
    printf "id|key|text\r\n"
    for (i = 0; i < n; i++) {
      if (order == "random") k = int(rand() * n)
      else if (order == "asc-desc") k = i < h ? i : n - 1 - i
      else if (order == "interleaved") k = i < h ? 2 * i : 2 * (i - h) + 1
      else if (order == "organ-pipe") k = i < h ? 2 * i : 2 * (n - 1 - i) + 1
      else k = 0
      printf "%d|%09d|zaznam %d\r\n", i + 1, k, i
    }
  }' >"$out/$1.csv"
}

printf "%-12s %9s %7s %9s\n" order seconds ratio peak_mb
base=""
for order in random asc-desc interleaved organ-pipe all-equal; do
  make_input "$order"
  read -r t m < <(best "$cli" sort --header --field 2 "$out/$order.csv" "$out/sorted.csv")
  # sorted by the key, and the same records
  LC_ALL=C sort -c -s -t'|' -k2,2 <(tail -n +2 "$out/sorted.csv") || { echo "$order: not sorted"; exit 1; }
  cmp -s <(LC_ALL=C sort "$out/$order.csv") <(LC_ALL=C sort "$out/sorted.csv") || { echo "$order: records lost or changed"; exit 1; }
  [ -n "$base" ] || base=$t
  awk -v o="$order" -v t="$t" -v b="$base" -v m="$m" 'BEGIN { printf "%-12s %8.2fs %7.2f %9.0f\n", o, t, t / b, m / 1024 }'
  rm -f "$out/$order.csv"
done
