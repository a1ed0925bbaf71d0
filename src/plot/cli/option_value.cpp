/*
 * Reads an option's value out of the arguments and words the refusals that the command-line scans
 * share. OptionValue moves i only when the value is an argument of its own, and then onto that
 * value, so the caller's own step goes past it.
 */
#include "plot/cli/option_value.h"

#include "plot/read/plot_error.h"
#include "plot/read/shown_text.h"

namespace loadgraph::plot {

std::optional<std::string> OptionValue(std::string_view name, std::span<const std::string> args,
                                       std::size_t& i, EmptyValue empty) {
  const std::string& arg = args[i];
  // A long option is joined to its value by "=", a short one directly.
  const std::string joined = std::string(name) + (name.starts_with("--") ? "=" : "");
  std::string value;
  // Tells a missing value from an empty one: where empty values are allowed, -o "" returns an
  // empty string, but -o as the last argument still throws.
  bool given = true;
  if (arg == name) {
    given = i + 1 < args.size();
    if (given) value = args[++i];
  } else if (arg.starts_with(joined)) {
    value = arg.substr(joined.size());
  } else {
    return std::nullopt;
  }
  if (!given || (value.empty() && empty == EmptyValue::refused)) {
    throw PlotError("option " + std::string(name) + " needs a value");
  }
  return value;
}

std::string Quote(std::string_view text) {
  return "\"" + ShownText(text) + "\"";
}

void RefuseEmptyOutputName(const char* option) {
  throw PlotError(std::string(option) +
                  ": the name is empty (-o - or no -o writes to standard output)");
}

void RefuseUnknownOption(std::string_view program, const std::string& arg) {
  throw PlotError("unknown option " + Quote(arg) + " (" + std::string(program) +
                  " --help lists the options)");
}

}  // namespace loadgraph::plot
