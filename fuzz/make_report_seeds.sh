#!/bin/sh
# Writes the seeds of plot_report_fuzz: reports of the four regions at both
# ends of the ranges of the annual maximum (1000 and 120000 MW) and of the
# hours of use (4000 and 8760), each as loadgraph writes it (code page 866,
# CR LF), with LF line ends, and converted to UTF-8; and one with fields of
# asterisks, as loadgraph prints a value too wide for its field.
#
#   fuzz/make_report_seeds.sh BUILD/loadgraph [FOLDER]
set -eu
loadgraph=$(realpath "$1")
folder=${2:-$(dirname "$0")/corpus/plot_report_fuzz}
mkdir -p "$folder"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for region in 1 2 3 4; do
  for load in 1000 120000; do
    for hours in 4000 8760; do
      name="$folder/r$region-$load-$hours"
      (cd "$work" && printf '%s\n%s\n%s\n' "$region" "$load" "$hours" |
        "$loadgraph" r.txt >/dev/null)
      cp "$work/r.txt" "$name.cp866-crlf.txt"
      tr -d '\r' <"$work/r.txt" >"$name.cp866-lf.txt"
      iconv -f CP866 -t UTF-8 "$work/r.txt" >"$name.utf8.txt"
    done
  done
done
sed -e 's/  125371\./*********/' -e 's/ 2880\.000/*********/' \
  "$folder/r4-120000-8760.cp866-crlf.txt" >"$folder/r4-asterisks.cp866-crlf.txt"
