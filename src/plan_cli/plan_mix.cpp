/*
 * Turns the plan's mix tables into the terms that the planning takes, and looks through the
 * planned studies for what deserves a warning. MixWarnings builds its terms through MixTermsOf as
 * well, so the capacities it sums are the ones that function hands to the planning.
 */
#include "plan_cli/plan_mix.h"

#include "plot/cli/option_value.h"
#include "plot/read/number_text.h"
#include "plot/read/shown_text.h"

namespace loadgraph::plan_cli {

plot::MixTerms MixTermsOf(const Plan& plan) {
  plot::MixTerms terms;
  const MixEntry& mix = plan.mix;
  terms.currency = mix.currency;
  for (const TechnologyEntry& entry : mix.technologies)
    terms.technologies.push_back(entry.technology);
  terms.unserved = mix.unserved;
  for (const UnitEntry& entry : mix.units) terms.units.push_back(entry.unit);
  terms.target = mix.target;
  // The candidate is given by name but handed on as a whole unit, so terms.units has to be filled
  // before this search. A name that matches no unit leaves terms.candidate as it was constructed.
  if (mix.candidate) {
    for (const plan::Unit& unit : terms.units) {
      if (unit.name == *mix.candidate) terms.candidate = unit;
    }
  }
  return terms;
}

std::vector<std::string> MixWarnings(const Plan& plan,
                                     const std::vector<plot::PlannedStudy>& planned) {
  std::vector<std::string> warnings;
  const plot::MixTerms terms = MixTermsOf(plan);
  const double units = plot::InstalledUnits(terms.units);
  if (plan.thermal && plan.thermal->installed && !terms.units.empty() &&
      *plan.thermal->installed != units) {
    warnings.push_back("warning: [thermal] installed is " +
                       plot::ExactText(*plan.thermal->installed) +
                       " MW and the [[unit]] tables' capacities sum to " + plot::ExactText(units) +
                       " MW; the balance takes the first, the adequacy the units");
  }
  for (const plot::PlannedStudy& study : planned) {
    const auto& adequacy = study.mix.adequacy;
    // Only a search that ended short of its target warns: a study without adequacy figures, or
    // without a search, is passed over.
    if (!adequacy || !adequacy->search || adequacy->search->reached) continue;
    warnings.push_back(plot::ShownText(study.study.name) + ": warning: even " +
                       std::to_string(plan::kMostAddedUnits) + " units of " +
                       plot::Quote(adequacy->candidate) + " added do not bring the LOLE to " +
                       plot::ExactText(*adequacy->target) +
                       " h a year; the adequacy table has no rows for the target");
  }
  return warnings;
}

}  // namespace loadgraph::plan_cli
