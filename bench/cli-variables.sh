#!/usr/bin/env bash
# Whole-process timing of `tabulon-cli print` with templates heavy in expressions: 19,000
# report variables of which the last is referenced 300 times in the data band (seconds per
# record, from two table sizes), a chain of 19,000 variables, and an attribute holding
# 400,000 '&' that start no reference. Usage: bench/cli-variables.sh [BUILD_DIR] [DATA_DIR] [RECORDS]
runs_default=3
source "$(dirname "$0")/spolecne.sh"
records=${3:-200}

head -n $((records + 1)) "$data/records-100k.csv" >"$out/velka.csv"
head -n 11 "$data/records-100k.csv" >"$out/mala.csv"
pole=$(head -n1 "$data/records-100k.csv" | iconv -f cp1250 -t utf-8 | cut -d'|' -f1)

# sablona FILE VARIABLES MEMO_TEXT: a title and a data band whose memo holds MEMO_TEXT.
sablona() {
  {
    echo '<?xml version="1.0" encoding="utf-8"?>'
    echo "<TfrxReport Version=\"4.12.6\"><Variables>$2</Variables>"
    echo '<TfrxReportPage Name="Page1" PaperWidth="210" PaperHeight="297" LeftMargin="10" RightMargin="10" TopMargin="10" BottomMargin="10">'
    echo '<TfrxMasterData Name="M" Height="18,89765" Top="60" Width="718,1107" DataSet="frxUserDataSet1" DataSetName="frxUserDataSet1">'
    echo "<TfrxMemoView Name=\"D\" Width=\"718\" Height=\"18,89765\" Text=\"$3\"/>"
    echo '</TfrxMasterData></TfrxReportPage></TfrxReport>'
  } >"$1"
}

promenne=$(awk 'BEGIN { for (i = 0; i < 18999; i++) printf "<item Name=\"V%d\" Value=\"%d\"/>", i, i }')
posledni="<item Name=\"V18999\" Value=\"&lt;frxUserDataSet1.&#34;$pole&#34;&gt;\"/>"
odkazy=$(awk 'BEGIN { for (i = 0; i < 300; i++) printf "[V18999]" }')
sablona "$out/promenne.fr3" "$promenne$posledni" "$odkazy"

retez=$(awk 'BEGIN { for (i = 0; i < 18999; i++) printf "<item Name=\"V%d\" Value=\"&lt;V%d&gt;\"/>", i, i + 1 }')
sablona "$out/retez.fr3" "$retez$posledni" "[V0]"

# In an attribute that is read and not drawn, so the reading alone is timed.
ampersandy=$(awk 'BEGIN { for (i = 0; i < 400000; i++) printf "a&b" }')
sablona "$out/ampersandy.fr3" "" "[<frxUserDataSet1.&#34;$pole&#34;>]\" TagStr=\"$ampersandy;"

print() { best "$cli" print --header --template "$1" "$2" "$out/vystup.pdf"; }
read -r velka pv < <(print "$out/promenne.fr3" "$out/velka.csv")
read -r mala _ < <(print "$out/promenne.fr3" "$out/mala.csv")
awk -v v="$velka" -v m="$mala" -v n="$records" -v kb="$pv" \
  'BEGIN { printf "19,000 variables, one named 300 times:  %.4f s per record (%d records %.2f s, 10 records %.2f s, %d KB)\n", (v - m) / (n - 10), n, v, m, kb }'
read -r t kb < <(print "$out/retez.fr3" "$out/velka.csv")
echo "a chain of 19,000 variables, $records records:  $t s ($kb KB)"
read -r t kb < <(print "$out/ampersandy.fr3" "$out/mala.csv")
echo "400,000 '&' in an attribute, 10 records:  $t s ($kb KB)"
