#!/usr/bin/env bash
# Whole-process timing of `tabulon-cli filter` over the 1,000,000 records: a plain text in every
# field, and a regular expression, with the counts of the records kept.
# Usage: bench/cli-filter.sh [BUILD_DIR] [DATA_DIR]
source "$(dirname "$0")/spolecne.sh"

in=$data/records-1m.csv
run() { /usr/bin/time -f "%e s %M KB" "$cli" filter --header "$@" "$in" "$out/vysledek.csv" 2>&1 >/dev/null | tr '\n' ' '; echo; }
echo "plain text, every field:          $(run --find Brno)"
echo "whole value, letter case kept:    $(run --find Brno --whole --case --field 2)"
echo "regular expression, every field:  $(run --regex --find '^Brno$')"
echo "regular expression of a class:    $(run --regex --find '[0-9]{2}\.[0-9]{2}\.19[5-6][0-9]')"
