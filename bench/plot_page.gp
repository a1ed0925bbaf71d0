# The page of loadgraph-plot drawn by gnuplot, for the speed comparison of
# bench/plot-speed: the annual graph, the daily graphs and their integral
# curves, from the CSV tables of the same reports.
#
#   gnuplot -e "fmt='png'; out='page.png'; dir='tables'; n=1" bench/plot_page.gp
#
# dir holds annual.csv, day.csv and integral.csv of n reports (written by
# loadgraph-plot --table); fmt is pdf (A4 landscape), png or svg (1600 by 1000).
if (fmt eq 'pdf') {
  set terminal pdfcairo size 29.7cm,21cm font 'DejaVu Sans,7'
} else {
  if (fmt eq 'png') {
    set terminal pngcairo size 1600,1000 font 'DejaVu Sans,11'
  } else {
    set terminal svg size 1600,1000 font 'DejaVu Sans,11'
  }
}
set output out
set encoding utf8
set datafile separator ','
set grid
set key top right
set multiplot

set tmargin at screen 0.86
set bmargin at screen 0.14

set title "ГОДОВОЙ ГРАФИК МАКСИМАЛЬНЫХ\nИ СРЕДНЕМЕСЯЧНЫХ НАГРУЗОК" font ',13'
set lmargin at screen 0.07
set rmargin at screen 0.35
set xlabel 'МЕСЯЦ'
set ylabel 'P, МВТ'
set xrange [0:12]
set yrange [0:*]
set xtics 1
plot for [i=0:n-1] dir.'/annual.csv' skip 1 using ($1-0.5):(column(2+2*i)) \
       with histeps lw 2 lc i+1 dt i+1 title (n == 1 ? 'PMAX' : sprintf('PMAX %d', i+1)), \
     for [i=0:n-1] dir.'/annual.csv' skip 1 using ($1-0.5):(column(3+2*i)) \
       with histeps lw 2 lc i+1 dt i+1 title (n == 1 ? 'P СР.' : sprintf('P СР. %d', i+1))

set title "СУТОЧНЫЙ ГРАФИК НАГРУЗКИ"
set lmargin at screen 0.42
set rmargin at screen 0.74
set xlabel 'ЧАС'
set xrange [0:24]
set xtics 2
plot for [i=0:n-1] dir.'/day.csv' skip 1 using ($1-0.5):(column(2+2*i)) \
       with histeps lw 2 lc i+1 dt i+1 title sprintf('Рзима %d', i+1), \
     for [i=0:n-1] dir.'/day.csv' skip 1 using ($1-0.5):(column(3+2*i)) \
       with histeps lw 2 lc i+1 dt i+1 title sprintf('Рлето %d', i+1)

set title "ИНТЕГРАЛЬНАЯ КРИВАЯ НАГРУЗКИ"
set lmargin at screen 0.77
set rmargin at screen 0.97
set xlabel 'Э, ТЫС.МВТ*Ч'
unset ylabel
set xrange [0:*]
set xtics autofreq
plot for [i=0:n-1] dir.'/integral.csv' skip 1 using (column(3+4*i)):(column(2+4*i)) \
       with lines lw 2 lc i+1 dt i+1 notitle, \
     for [i=0:n-1] dir.'/integral.csv' skip 1 using (column(5+4*i)):(column(4+4*i)) \
       with lines lw 2 lc i+1 dt i+1 notitle

unset multiplot
