#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/year_plants.h"
#include "plan_cli/plan_file.h"
#include "plot/placed/planned_studies.h"
#include "plot/read/study.h"

namespace loadgraph::plan_cli {

// How a study's report is read: the study of the report at `path`, with
// the warnings of its fields of asterisks; throws plot::PlotError when it
// cannot be read.
using ReportReader =
    std::function<plot::Study(const std::string& path, std::vector<std::string>& warnings)>;

// The studies of the plan, in its order: a study of inputs as its report
// prints them (plot::PrintedStudy), a study of a report as `read` reads it
// with its inputs recovered; each named by its label, else by its inputs,
// else by its report's base name (noted "inputs not recovered"), and noted
// where its loads lie beyond the model's limits (added to `warnings` as
// "NAME: warning: ..."). Throws PlanErrors, in the order of the file, for
// a report that cannot be read or that holds a field of asterisks, two
// studies of one name, and a plant's `studies` entry that names no study.
std::vector<plot::Study> PlanStudies(const Plan& plan, std::string_view planName,
                                     const ReportReader& read, std::vector<std::string>& warnings);

// The plants placed in the study of this name, in the plan's order, as the
// planning arithmetic takes them.
std::vector<plan::PlanPlant> PlantsOf(const Plan& plan, const std::string& studyName);

// Every study's year planned on the plan's terms with its plants. What a
// year is built with beyond the construction's range is added to
// `warnings` ("NAME: warning: ...") and noted in the study.
std::vector<plot::PlannedStudy> PlannedStudies(const Plan& plan,
                                               const std::vector<plot::Study>& studies,
                                               std::vector<std::string>& warnings);

}  // namespace loadgraph::plan_cli
