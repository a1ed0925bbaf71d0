/*
 * Builds the texts that loadgraph-plot prints for its help and its version. Most of the help is
 * one fixed literal, but the part on where the placement options apply is generated from
 * kOptionOutputs and broken into lines by Wrapped. The fixed part is laid out by hand and does not
 * pass through Wrapped.
 */
#include <algorithm>

#include "plot/cli/command_line.h"
#include "plot/cli/option_outputs.h"

namespace loadgraph::plot {
namespace {

// Counted in bytes and without the newline, so a generated line stays within an 80-column
// terminal. A character that takes several bytes in UTF-8 counts as several.
constexpr std::size_t kHelpWidth = 79;
constexpr const char* kContinued = "      ";

// The text broken at blanks into lines of the help's width, the first line
// indented by two blanks and those after it further.
std::string Wrapped(const std::string& text) {
  std::string out;
  std::string line = "  ";
  bool fresh = true;  // no word on the line yet
  std::size_t at = 0;
  while (at < text.size()) {
    // After the last word find gives npos, which min cuts to the text's length; `at` then moves
    // past the end and the loop stops.
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string word = text.substr(at, end - at);
    // The 1 is the blank before the word. On a line of 70 bytes a word of 8 makes 79 and still
    // fits, while one of 9 makes 80 and starts a new line. A word too long for any line is not
    // split, as a fresh line takes whatever comes first.
    if (!fresh && line.size() + 1 + word.size() > kHelpWidth) {
      out += line + "\n";
      line = kContinued;
      fresh = true;
    }
    // The indent already separates the first word from the margin, so only later words bring a
    // blank of their own.
    line += (fresh ? "" : " ") + word;
    fresh = false;
    at = end + 1;
  }
  // The loop writes a line out only when the next word overflows it, so the last line is still
  // pending here.
  return out + line + "\n";
}

// Where each option of the placement applies, from the table the command
// line checks them by.
std::string OptionOutputsHelp() {
  std::string help = "Where they apply (for any other output they are refused):\n";
  for (const OptionOutputs& outputs : kOptionOutputs) {
    // Each option is wrapped by itself, so its entry starts at the short indent and its
    // continuation lines stand further in.
    help += Wrapped(std::string(outputs.option) + " applies to " + OutputsText(outputs));
  }
  return help;
}

}  // namespace

// The option list, the table names and the least size of 640x400 repeat by hand what
// command_line.cpp accepts, so a change there has to be made here too. The placement section needs
// no such care, since a new row in kOptionOutputs shows up by itself. The literals before and
// after that call are joined to it as strings, which keeps the sections in this order.
std::string HelpText() {
  return "Usage: loadgraph-plot [OPTION]... REPORT...\n"
         "Draws the load graphs of reports written by loadgraph, or writes their tables\n"
         "for spreadsheets. A REPORT of - is standard input.\n"
         "\n"
         "  -o, --output FILE    write to FILE (its extension .pdf, .png, .svg, .csv,\n"
         "                       .tsv or .xlsx gives the format); without it, or with\n"
         "                       -o -, to standard output\n"
         "      --format FORMAT  pdf, png, svg, csv or xlsx, whatever the extension\n"
         "      --size WxH       size of a PNG in pixels, at least 640x400 (1600x1000)\n"
         "      --fit            vertical axes narrowed to the data, not from zero\n"
         "      --table TABLE    the CSV table: annual, day (the default), integral,\n"
         "                       summary, or of the placement of plants: plants,\n"
         "                       zones, shave or schedule (a workbook holds each)\n"
         "      --separator SEP  the CSV separator: , (the default; tab for .tsv),\n"
         "                       ; (with decimal commas) or tab\n"
         "      --bom            start the CSV with a UTF-8 byte-order mark\n"
         "      --label TEXT     name a study TEXT instead of by its inputs: the first\n"
         "                       --label names the first report's study, and so on\n"
         "      --summary        print the figures of each report as a table\n"
         "      --help           show this help and exit\n"
         "      --version        show the version and exit\n"
         "\n"
         "Placing plants in the winter and the summer day, in the order given (a\n"
         "picture of them, or of the zones, gives each report a page of its own):\n"
         "      --plant NAME:N:A\n"
         "                       a plant of capacity N MW (or N% of each study's\n"
         "                       annual maximum) and daily energy A thousand MWh (A\n"
         "                       as AWINTER/ASUMMER: one for each day)\n"
         "      --pumped NAME:NG:NP:η[:AMAX]\n"
         "                       pumped storage generating NG and pumping NP MW (or\n"
         "                       NG%, NP%) at a cycle efficiency η, at most AMAX\n"
         "                       thousand MWh a day\n"
         "      --zones          the boundaries of the base, semi-peak and peak zones\n"
         "      --thermal-minimum K\n"
         "                       thermal units run down to K of their maximum\n"
         "      --shave L[:η]    what a store of efficiency η must do to hold the\n"
         "                       day down to L MW (--table shave)\n" +
         OptionOutputsHelp() +
         "\n"
         "Examples:\n"
         "  loadgraph-plot report.txt -o report.pdf\n"
         "  loadgraph-plot north.txt south.txt -o both.pdf\n"
         "  loadgraph-plot report.txt -o day.csv --table day --separator ';' --bom\n"
         "  loadgraph-plot north.txt south.txt -o studies.xlsx\n"
         "  loadgraph-plot --summary north.txt south.txt\n"
         "  loadgraph-plot report.txt --table plants --plant hydro:8000:40 \\\n"
         "      --pumped store:4000:4000:0.75 -o plants.csv\n"
         "  loadgraph-plot north.txt south.txt -o plants.pdf --plant hydro:8000:30 \\\n"
         "      --pumped store:3000:3000:0.75:15 --zones\n"
         "\n"
         "Exit status: 0 when the output is written, 2 on any failure.\n"
         "See loadgraph-plot(1).\n";
}

std::string VersionText() {
  // LOADGRAPH_VERSION has to be a macro that expands to a string literal, because it is joined to
  // its neighbours by literal concatenation at compile time.
  return "loadgraph-plot " LOADGRAPH_VERSION "\n";
}

}  // namespace loadgraph::plot
