/*
 * Settles the output's format and CSV separator from the options and the name given to -o. An
 * explicit option wins over the extension, and the extension over the default. The words are
 * looked up in the tables that also supply the lists in the refusals.
 */
#include "plot/cli/output_options.h"

#include "plot/read/shown_text.h"

namespace loadgraph::plot {
namespace {

// Changes ASCII letters only, whatever the locale; other bytes stay as they are.
std::string LowerCase(std::string text) {
  for (char& c : text) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return text;
}

}  // namespace

std::string Listed(const std::vector<std::string_view>& names, const char* prefix) {
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    list += i == 0 ? "" : i + 1 == names.size() ? " or " : ", ";
    list += prefix + std::string(names[i]);
  }
  return list;
}

std::string Extension(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a directory: "plots.d/day" has no extension,
  // "plots.d/day.PDF" gives "pdf".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return LowerCase(path.substr(dot + 1));
}

OutputFormat FormatOf(const std::optional<std::string>& format,
                      const std::optional<std::string>& output, OutputFormat fallback) {
  // The format's name in upper or lower case, as the extension may be.
  if (format) {
    // "tsv" is an extension but not a format, so --format tsv is refused while -o day.tsv gives
    // CSV.
    if (const auto named = Lookup(kFormats, LowerCase(*format))) return *named;
    RefuseValue(kFormats, "--format", *format);
  }
  if (!output) return fallback;
  if (const auto named = Lookup(kExtensions, Extension(*output))) return *named;
  throw PlotError(ShownText(*output) + ": expected the extension " + Listed(kExtensions, ".") +
                  " (or --format), found " + Quote(Extension(*output)));
}

CsvSeparator SeparatorOf(const std::optional<std::string>& separator,
                         const std::optional<std::string>& output) {
  if (separator) return ValueOf(kSeparators, "--separator", *separator);
  const bool tabbed = output && Extension(*output) == kTabSeparated;
  return tabbed ? CsvSeparator::tab : CsvSeparator::comma;
}

PictureFormat PictureFormatOf(OutputFormat format) {
  if (format == OutputFormat::pdf) return PictureFormat::pdf;
  // Whatever is neither pdf nor png comes out as svg, csv and xlsx included, so callers must rule
  // those out first.
  return format == OutputFormat::png ? PictureFormat::png : PictureFormat::svg;
}

void CheckCsvOptions(OutputFormat format, bool table, bool separator, bool bom) {
  const bool csv = format == OutputFormat::csv;
  if (!csv && table) throw PlotError("--table applies to CSV output only");
  if (!csv && separator) throw PlotError("--separator applies to CSV output only");
  if (!csv && bom) throw PlotError("--bom applies to CSV output only");
}

}  // namespace loadgraph::plot
