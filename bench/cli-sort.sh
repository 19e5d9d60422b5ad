#!/usr/bin/env bash
# Whole-process timing of `tabulon-cli sort --field 3` (read, sort, write) against
# `LC_ALL=C sort -t'|' -k3,3` on the same file, side by side, with peak memory.
# Usage: bench/cli-sort.sh [BUILD_DIR] [DATA_DIR]
source "$(dirname "$0")/spolecne.sh"

for f in records-1m.csv records-100k.csv; do
  in=$data/$f
  cat "$in" >/dev/null  # warm the page cache
  read -r ct cm < <(best "$cli" sort --header --field 3 "$in" "$out/sorted.csv")
  # the same records, only reordered
  cmp -s <(LC_ALL=C sort "$in") <(LC_ALL=C sort "$out/sorted.csv") || { echo "$f: sort lost or changed records"; exit 1; }
  read -r gt gm < <(best env LC_ALL=C sort -t'|' -k3,3 -o "$out/gnu.csv" "$in")
  awk -v f="$f" -v ct="$ct" -v cm="$cm" -v gt="$gt" -v gm="$gm" 'BEGIN {
    printf "%-18s tabulon-cli sort %6.2f s %7.0f MB | LC_ALL=C sort -k3,3 %6.2f s %7.0f MB | time ratio %.2f\n",
      f, ct, cm/1024, gt, gm/1024, ct/gt }'
done
