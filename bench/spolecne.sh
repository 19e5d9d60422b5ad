# Shared by the whole-process benchmarks: paths from the arguments, the data files made when
# missing, a scratch folder, and best(). Source it after setting `runs_default`.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$here/build}
data=${2:-$here/bench-data}
cli=$build/cli/tabulon-cli
runs=${RUNS:-${runs_default:-5}}
[ -x "$cli" ] || { echo "build tabulon-cli first ($cli)"; exit 1; }
# A script that makes its own inputs sets needs_data=0.
[ "${needs_data:-1}" = 0 ] || [ -f "$data/records-1m.csv" ] || "$here/scripts/gen-bench-data" "$data"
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
