/*
 * Returns the program's help and version texts, built from string literals and a version macro.
 */
#include "plot/command_line.h"

namespace loadgraph::plot {

// Adjacent literals join into one string, so each line carries its own line end. Defaults such as
// 1600x1000, day and the comma are plain text here: a change to one of them elsewhere has to be
// repeated in this text by hand.
std::string HelpText() {
  return "Usage: loadgraph-plot [OPTION]... REPORT...\n"
         "Draws the load graphs of reports written by loadgraph, or writes their tables\n"
         "for spreadsheets. A REPORT of - is standard input.\n"
         "\n"
         "  -o, --output FILE    write to FILE (its extension .pdf, .png, .svg or .csv\n"
         "                       gives the format); without it, to standard output\n"
         "      --format FORMAT  pdf, png, svg or csv, whatever the extension\n"
         "      --size WxH       size of a PNG picture in pixels (1600x1000)\n"
         "      --fit            vertical axes narrowed to the data, not from zero\n"
         "      --table TABLE    the CSV table: annual, day (the default), integral\n"
         "                       or summary\n"
         "      --separator SEP  the CSV separator: , (the default), ; (with decimal\n"
         "                       commas) or tab\n"
         "      --summary        print the figures of each report as a table\n"
         "      --help           show this help and exit\n"
         "      --version        show the version and exit\n"
         "\n"
         "Examples:\n"
         "  loadgraph-plot report.txt -o report.pdf\n"
         "  loadgraph-plot north.txt south.txt -o both.pdf\n"
         "  loadgraph-plot report.txt -o day.csv --table day --separator ';'\n"
         "  loadgraph-plot --summary north.txt south.txt\n"
         "\n"
         "Exit status: 0 when the output is written, 2 on any failure.\n"
         "See loadgraph-plot(1).\n";
}

// LOADGRAPH_VERSION has to be a macro that expands to a string literal, since it is joined to its
// neighbours at compile time.
std::string VersionText() {
  return "loadgraph-plot " LOADGRAPH_VERSION "\n";
}

}  // namespace loadgraph::plot
