#!/usr/bin/env bash
# Whole-process timing of `tabulon-cli sort` (read, sort, write) on records-1m.csv in each order,
# field by field, with the Czech order's ratio to the byte order (target: at most 3).
# Usage: bench/cli-sort-orders.sh [BUILD_DIR] [DATA_DIR] [FIELDS...]
runs_default=3
source "$(dirname "$0")/spolecne.sh"
shift $(( $# > 2 ? 2 : $# ))
fields=${*:-1 2 3 4 5 6 7 8 9 10}

in=$data/records-1m.csv
cat "$in" >/dev/null  # warm the page cache
printf "%-6s %9s %9s %9s %9s %11s\n" field bytes czech czech-desc number czech/bytes
for f in $fields; do
  read -r bt _ < <(best "$cli" sort --header --field "$f" "$in" "$out/b.csv")
  read -r ct _ < <(best "$cli" sort --header --field "$f" --order czech "$in" "$out/c.csv")
  read -r dt _ < <(best "$cli" sort --header --field "$f" --order czech --descending "$in" "$out/d.csv")
  read -r nt _ < <(best "$cli" sort --header --field "$f" --order number "$in" "$out/n.csv")
  # the same records, only reordered
  cmp -s <(LC_ALL=C sort "$out/b.csv") <(LC_ALL=C sort "$out/c.csv") || { echo "field $f: czech sort lost or changed records"; exit 1; }
  awk -v f="$f" -v b="$bt" -v c="$ct" -v d="$dt" -v n="$nt" \
    'BEGIN { printf "%-6s %8.2fs %8.2fs %8.2fs %8.2fs %11.2f\n", f, b, c, d, n, c/b }'
done
