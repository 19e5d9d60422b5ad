#!/usr/bin/env bash
# Whole-process timing of `tabulon-cli print`: the table's print lines to PDF, and a template
# with four data fields over the 100,000-record file to PDF. Usage: bench/cli-print.sh [BUILD_DIR] [DATA_DIR]
source "$(dirname "$0")/spolecne.sh"

in=$data/records-100k.csv
# A template over the first four fields, named as the file's header line names them.
IFS='|' read -r -a pole < <(head -n1 "$in" | iconv -f cp1250 -t utf-8 | tr -d '\r')
{
  echo '<?xml version="1.0" encoding="utf-8"?>'
  echo '<TfrxReport Version="4.12.6"><TfrxReportPage Name="Page1" PaperWidth="210" PaperHeight="297" LeftMargin="10" RightMargin="10" TopMargin="10" BottomMargin="10">'
  echo '<TfrxReportTitle Name="T" Height="30" Top="10" Width="718,1107"><TfrxMemoView Name="N" Align="baWidth" Width="718,1107" Height="26" Font.Name="Arial" Font.Height="-16" Font.Style="1" ParentFont="False" Text="Přehled"/></TfrxReportTitle>'
  echo '<TfrxMasterData Name="M" Height="18,89765" Top="60" Width="718,1107" DataSet="frxUserDataSet1" DataSetName="frxUserDataSet1">'
  for i in 0 1 2 3; do
    echo "<TfrxMemoView Name=\"D$i\" Left=\"$((i * 179))\" Top=\"0\" Width=\"179\" Height=\"18,89765\" Text=\"[frxUserDataSet1.&#34;${pole[$i]}&#34;]\"/>"
  done
  echo '</TfrxMasterData>'
  echo '<TfrxPageFooter Name="F" Height="26" Top="100" Width="718,1107"><TfrxMemoView Name="S" Align="baRight" Width="200" Height="20" HAlign="haRight" Text="Strana [Page#] z [TotalPages#]"/></TfrxPageFooter>'
  echo '</TfrxReportPage></TfrxReport>'
} >"$out/sablona.fr3"

time_it() { /usr/bin/time -f "%e s %M KB" "$@" 2>&1 >/dev/null | tail -n1; }
echo "print lines, 100k records:  $(time_it "$cli" print --header "$in" "$out/radky.pdf") ($(pdfinfo "$out/radky.pdf" | awk '/^Pages/{print $2}') pages)"
echo "template, 100k records:     $(time_it "$cli" print --header --template "$out/sablona.fr3" "$in" "$out/sablona.pdf") ($(pdfinfo "$out/sablona.pdf" | awk '/^Pages/{print $2}') pages)"

# One value of 250 KB and of 1 MB without a blank: the time must grow with the text, not its square.
for n in 250000 1000000; do
  { printf 'A|B\r\n1|'; head -c "$n" /dev/zero | tr '\0' 'x'; printf '\r\n'; } >"$out/dlouha-$n.csv"
  echo "one value of $n bytes:  $(time_it "$cli" print --header "$out/dlouha-$n.csv" "$out/dlouha.pdf") ($(pdfinfo "$out/dlouha.pdf" | awk '/^Pages/{print $2}') pages)"
done
