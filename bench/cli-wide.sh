#!/usr/bin/env bash
# Whole-process timing of the paths that must grow linearly with wide or repetitive input: export
# of a file with thousands of fields, `list lengths` over wide rows, a listing of many duplicate
# lines, and the peak memory of opening one 50 MB line of separators without a header line (its
# fields' default names). Usage: bench/cli-wide.sh [BUILD_DIR]
runs_default=3
needs_data=0
source "$(dirname "$0")/spolecne.sh"

# fields records path: a header line and records of short distinct values
wide() {
  python3 - "$@" <<'PY'
import sys
m, n, path = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
with open(path, 'w', newline='') as f:
    f.write('|'.join('Pole%d' % c for c in range(1, m + 1)) + '\r\n')
    row = '|'.join('h%d' % c for c in range(1, m + 1)) + '\r\n'
    for _ in range(n):
        f.write(row)
PY
}

for m in ${wide_fields:-2000 5000 20000}; do
  wide "$m" 200 "$out/wide.csv"
  read -r et em < <(best "$cli" export --header --format csv-semicolon "$out/wide.csv" "$out/wide-export.csv")
  read -r lt lm < <(best "$cli" list lengths --header "$out/wide.csv")
  awk -v m="$m" -v et="$et" -v em="$em" -v lt="$lt" -v lm="$lm" 'BEGIN {
    printf "%6d fields x 200 records: export %6.2f s %5.0f MB | list lengths %6.2f s %5.0f MB\n",
      m, et, em/1024, lt, lm/1024 }'
done

for n in 200000 2000000 10000000; do
  awk -v n="$n" 'BEGIN { for (i = 0; i < n; i++) print "stejna hodnota\r" }' >"$out/dup.csv"
  read -r dt dm < <(best "$cli" list duplicates --field 1 "$out/dup.csv")
  awk -v n="$n" -v t="$dt" -v m="$dm" 'BEGIN { printf "list duplicates, %8d equal lines: %6.2f s %6.0f MB\n", n, t, m/1024 }'
done

head -c 50000000 /dev/zero | tr '\0' '|' >"$out/sep.csv"
read -r st sm < <(best "$cli" list over --field 1 --limit 1 "$out/sep.csv")
awk -v t="$st" -v m="$sm" 'BEGIN { printf "one 50 MB line of separators, no header: %6.2f s %6.0f MB peak\n", t, m/1024 }'
