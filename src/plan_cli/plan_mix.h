#pragma once

#include <string>
#include <vector>

#include "plan_cli/plan_file.h"
#include "plot/placed/planned_mix.h"
#include "plot/placed/planned_studies.h"

namespace loadgraph::plan_cli {

// The plan's technologies, units and their terms as the planning takes them.
plot::MixTerms MixTermsOf(const Plan& plan);

// What the mix warns of: [thermal] installed beside units of another
// capacity together, which the balance and the adequacy then differ in
// ("warning: ..."), and for each study whose target even the most units
// added do not meet ("NAME: warning: ...").
std::vector<std::string> MixWarnings(const Plan& plan,
                                     const std::vector<plot::PlannedStudy>& planned);

}  // namespace loadgraph::plan_cli
