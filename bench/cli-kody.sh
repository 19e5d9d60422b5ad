#!/usr/bin/env bash
# Whole-process timing of `tabulon-cli print --template` with codes and a cross-tab: a sheet of
# 1,000 QR labels, and a cross-tab (first field × second, sum of the eighth) over the 1,000,000
# records. Usage: bench/cli-kody.sh [BUILD_DIR] [DATA_DIR]
source "$(dirname "$0")/spolecne.sh"

in=$data/records-1m.csv
IFS='|' read -r -a pole < <(head -n1 "$in" | iconv -f cp1250 -t utf-8 | tr -d '\r')
head -n 1001 "$in" >"$out/stitky.csv"
{
  echo '<?xml version="1.0" encoding="utf-8"?>'
  echo '<TfrxReport><TfrxReportPage Name="P" PaperWidth="210" PaperHeight="297" LeftMargin="7" RightMargin="7" TopMargin="10" BottomMargin="10">'
  echo '<TfrxMasterData Name="M" Height="94" Top="0" Width="240" Columns="3" ColumnWidth="240" DataSet="Stitky" DataSetName="Stitky">'
  echo "<TfrxBarcode2DView Name=\"Q\" Left=\"4\" Top=\"4\" Width=\"84\" Height=\"84\" BarType=\"bcCodeQR\" Text=\"[Stitky.&#34;${pole[0]}&#34;] [Stitky.&#34;${pole[1]}&#34;] [Stitky.&#34;${pole[6]}&#34;]\"/>"
  echo "<TfrxMemoView Name=\"J\" Left=\"92\" Top=\"8\" Width=\"140\" Height=\"40\" Text=\"[Stitky.&#34;${pole[0]}&#34;]&#13;&#10;[Stitky.&#34;${pole[1]}&#34;]\"/>"
  echo '</TfrxMasterData></TfrxReportPage></TfrxReport>'
} >"$out/stitky.fr3"
{
  echo '<?xml version="1.0" encoding="utf-8"?>'
  echo '<TfrxReport><TfrxReportPage Name="P" PaperWidth="297" PaperHeight="210" Orientation="poLandscape" LeftMargin="10" RightMargin="10" TopMargin="10" BottomMargin="10">'
  echo "<TfrxDBCrossView Name=\"K\" Left=\"0\" Top=\"0\" Width=\"100\" Height=\"100\" DataSet=\"Z\" DataSetName=\"Z\" RowFields.Text=\"${pole[0]}\" ColumnFields.Text=\"${pole[1]}\" CellFields.Text=\"${pole[7]}\"/>"
  echo '</TfrxReportPage></TfrxReport>'
} >"$out/kriz.fr3"

time_it() { /usr/bin/time -f "%e s %M KB" "$@" 2>&1 >/dev/null | tail -n1; }
echo "1,000 QR labels:                  $(time_it "$cli" print --header --template "$out/stitky.fr3" "$out/stitky.csv" "$out/stitky.pdf") ($(pdfinfo "$out/stitky.pdf" | awk '/^Pages/{print $2}') pages)"
echo "cross-tab over 1,000,000 records: $(time_it "$cli" print --header --template "$out/kriz.fr3" "$in" "$out/kriz.pdf") ($(pdfinfo "$out/kriz.pdf" | awk '/^Pages/{print $2}') pages)"
