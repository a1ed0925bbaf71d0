/*
 * Refuses an option of the placement when the output asked for would not change under it.
 * CheckOptionOutputs goes through the rows of kOptionOutputs, asks Applies whether a given
 * option's row covers the output, and throws with the text that OutputsText builds from that same
 * row, so the rule and its message cannot disagree.
 */
#include "plot/cli/option_outputs.h"

#include <algorithm>

#include "plot/read/plot_error.h"

namespace loadgraph::plot {
namespace {

std::string_view TableName(PlacementTable table) {
  for (const PlacementTableName& named : kPlacementTableNames) {
    if (named.table == table) return named.name;
  }
  return "";
}

// "a, b or c", "a and b".
std::string Joined(const std::vector<std::string>& items, const char* last) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The first item is tested before the last, so a single item gets no separator: three items
    // with " or " give "plants, zones or schedule", one gives "shave".
    text += i == 0 ? "" : i + 1 == items.size() ? last : ", ";
    text += items[i];
  }
  return text;
}

}  // namespace

bool Applies(const OptionOutputs& outputs, OutputKind kind, PlacementTable table) {
  switch (kind) {
    case OutputKind::picture:
      return outputs.pictures;
    case OutputKind::summary:
      return outputs.summary;
    case OutputKind::workbook:
      return outputs.workbook;
    case OutputKind::reportTable:
      return false;
    case OutputKind::placementTable:
      break;
  }
  return std::find(outputs.tables.begin(), outputs.tables.end(), table) != outputs.tables.end();
}

std::string OutputsText(const OptionOutputs& outputs) {
  std::vector<std::string> items;
  if (outputs.pictures) items.emplace_back("pictures");
  if (outputs.summary) items.emplace_back("--summary");
  if (outputs.workbook) items.emplace_back("the workbook");
  std::vector<std::string> tables;
  for (const PlacementTable table : outputs.tables) tables.emplace_back(TableName(table));
  if (!tables.empty()) items.push_back("--table " + Joined(tables, " or "));
  return Joined(items, " and ");
}

void CheckOptionOutputs(std::span<const std::string_view> given, OutputKind kind,
                        PlacementTable table) {
  // The order of the rows, not of `given`, decides which option is named when several do not
  // apply: --thermal-minimum is refused before --zones.
  for (const OptionOutputs& outputs : kOptionOutputs) {
    const bool present = std::find(given.begin(), given.end(), outputs.option) != given.end();
    if (present && !Applies(outputs, kind, table)) {
      throw PlotError(std::string(outputs.option) + " applies to " + OutputsText(outputs) +
                      " only");
    }
  }
}

}  // namespace loadgraph::plot
