/*
 * Turns the text of a plan into a Plan, or into one PlanErrors that carries the messages. ReadPlan
 * reads the bytes and hands them to ParsePlan, which stops at a syntax error but otherwise lets
 * ReadRoot gather the faults in a Checker before it throws them together.
 */
#include "plan_cli/plan_file.h"

#include <toml++/toml.h>

#include <algorithm>

#include "plan_cli/plan_checker.h"
#include "plan_cli/plan_keys.h"
#include "plot/read/report_file.h"
#include "plot/read/shown_text.h"

namespace loadgraph::plan_cli {

using plot::ShownText;

void ThrowFaults(std::vector<Fault> faults, std::string_view planName) {
  // Stable, so that faults at one place, such as two keys missing from one table, keep the order
  // they were added in.
  std::stable_sort(faults.begin(), faults.end(),
                   [](const Fault& a, const Fault& b) { return a.at < b.at; });
  std::vector<std::string> messages;
  for (const Fault& fault : faults) {
    std::string message = ShownText(planName) + ":" + std::to_string(fault.at.line) + ":" +
                          std::to_string(fault.at.column) + ": ";
    if (!fault.key.empty()) message += fault.key + ": ";
    messages.push_back(message + fault.what);
  }
  throw PlanErrors(std::move(messages));
}

std::string PlanFolder(std::string_view path) {
  if (path == "-") return "";
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return "";
  // "a/b.toml" gives "a"; "/b.toml" gives "/", since an empty folder would mean the working
  // folder.
  return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

Plan ParsePlan(std::string_view bytes, std::string_view planName, std::string_view folder) {
  toml::table root;
  try {
    root = toml::parse(bytes);
  } catch (const toml::parse_error& error) {
    const toml::source_position at = error.source().begin;
    ThrowFaults({{{static_cast<int>(at.line), static_cast<int>(at.column)},
                  "",
                  ShownText(error.description())}},
                planName);
  }
  Checker checker;
  Plan plan = ReadRoot(checker, root, folder);
  // Refused values leave defaults in the Plan, so it is returned only when no fault was added.
  if (!checker.faults.empty()) ThrowFaults(std::move(checker.faults), planName);
  return plan;
}

Plan ReadPlan(const std::string& path) {
  const std::string bytes = plot::ReadFileBytes(path, kMostPlanBytes, "a plan");
  return ParsePlan(bytes, plot::ReportName(path), PlanFolder(path));
}

}  // namespace loadgraph::plan_cli
