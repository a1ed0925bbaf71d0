/*
 * Holds the two fixed texts that Run in main.cpp writes to standard output for the help and
 * version actions. Neither function takes an argument or reads any state, and Run returns 0
 * straight after writing them, before it settles an output or opens the plan.
 */
#include "plan_cli/help_text.h"

namespace loadgraph::plan_cli {

// The literals join into one string at compile time, so a line of the help ends only where its own
// \n stands. The text is written by hand and derived from nothing: an option, table, page or
// default changed in the command line has to be changed here too, and the exit status 2 repeats
// kFailure of main.cpp.
std::string HelpText() {
  return "Usage: loadgraph-plan [OPTION]... PLAN\n"
         "Builds every day of the year of each study of the PLAN (a TOML file; - is\n"
         "standard input), places its plants in them and writes the monthly balance of\n"
         "capacity and energy, the year hour by hour and its load-duration curve, the\n"
         "least-cost thermal mix and the adequacy of the thermal units, as tables or\n"
         "as pages: the year, the balance, the screening and the adequacy of each study.\n"
         "\n"
         "  -o, --output FILE    write to FILE (its extension .csv, .tsv, .xlsx, .pdf,\n"
         "                       .png or .svg gives the format); without it, or with\n"
         "                       -o -, CSV to standard output\n"
         "      --format FORMAT  csv, xlsx, pdf, png or svg, whatever the extension\n"
         "      --table TABLE    the CSV table: months, balance (the default), energy,\n"
         "                       year, ldc, screening, adequacy or 'outage table' (a\n"
         "                       workbook holds each)\n"
         "      --separator SEP  the CSV separator: , (the default; tab for .tsv),\n"
         "                       ; (with decimal commas) or tab\n"
         "      --bom            start the CSV with a UTF-8 byte-order mark\n"
         "      --page PAGE      the page of a PNG or an SVG (of one study): year (the\n"
         "                       default), balance, screening (with technologies) or\n"
         "                       adequacy (with units); a PDF has each of every study\n"
         "      --summary        print the year's figures of each study as a table\n"
         "      --example        print a commented example plan and exit\n"
         "      --help           show this help and exit\n"
         "      --version        show the version and exit\n"
         "\n"
         "Examples:\n"
         "  loadgraph-plan --example > plan.toml\n"
         "  loadgraph-plan plan.toml --summary\n"
         "  loadgraph-plan plan.toml -o balance.csv\n"
         "  loadgraph-plan plan.toml --table year -o year.csv --separator ';' --bom\n"
         "  loadgraph-plan plan.toml -o plan.xlsx\n"
         "  loadgraph-plan plan.toml -o plan.pdf\n"
         "  loadgraph-plan plan.toml --page balance -o balance.png\n"
         "\n"
         "Exit status: 0 when the output is written, 2 on any failure.\n"
         "See loadgraph-plan(1).\n";
}

// LOADGRAPH_VERSION must expand to a quoted string literal, because it is joined with its
// neighbours by mere adjacency; a bare number would not compile.
std::string VersionText() {
  return "loadgraph-plan " LOADGRAPH_VERSION "\n";
}

}  // namespace loadgraph::plan_cli
