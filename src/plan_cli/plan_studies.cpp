/*
 * Reads the studies of a plan, checks and names them, and plans a year for each. PlanStudies
 * collects the faults of reading and of the later checks in one Checker and throws them together,
 * so a caller gets either every study or none. PlannedStudies builds one set of terms for all
 * studies and finds the plants of each through PlantsOf, by the name the study was given earlier.
 * Warnings gather in the caller's vector, and several are also kept as notes in the study they
 * concern.
 */
#include "plan_cli/plan_studies.h"

#include <algorithm>

#include "plan_cli/plan_checker.h"
#include "plan_cli/plan_mix.h"
#include "plot/read/plot_error.h"
#include "plot/read/shown_text.h"
#include "plot/recover/model_limits.h"
#include "plot/recover/recovery.h"
#include "plot/recover/study_names.h"

namespace loadgraph::plan_cli {
namespace {

// Whether every number of the report was printed: a field of asterisks
// leaves a point that no day of the year can be built without.
template <std::size_t N>
bool AllPresent(const std::array<plot::Reading, N>& readings) {
  return std::all_of(readings.begin(), readings.end(), [](const plot::Reading& r) { return r; });
}

bool Complete(const plot::Study& study) {
  return AllPresent(study.monthlyPeak) && AllPresent(study.monthlyMean) &&
         AllPresent(study.winterHourly) && AllPresent(study.summerHourly);
}

// Whether the loads are those of a study that a year can be built from, as
// loadgraph's model gives them: no load negative, and every month's maximum
// and mean and each day's maximum above zero. A report edited by hand may
// hold others.
template <std::size_t N>
bool Loads(const std::array<plot::Reading, N>& readings, bool allAboveZero) {
  // Starting from zero makes a row of nothing but zeros fail even when single zeros are allowed.
  // The loads 0, 0, 5 pass with allAboveZero false and fail with it true; a load of -1 fails
  // either way.
  double top = 0;
  for (const plot::Reading& r : readings) {
    if (*r < 0 || (allAboveZero && *r == 0)) return false;
    top = std::max(top, *r);
  }
  return top > 0;
}

// Loads dereferences each reading without a test, so this may be called only on a study that
// Complete has accepted. Single hours may be zero, but each day still needs an hour above zero.
bool Plannable(const plot::Study& study) {
  return Loads(study.monthlyPeak, true) && Loads(study.monthlyMean, true) &&
         Loads(study.winterHourly, false) && Loads(study.summerHourly, false);
}

// The study of one [[study]], or none with a fault added.
std::optional<plot::Study> StudyOf(const StudyEntry& entry, std::size_t index,
                                   const ReportReader& read, Checker& checker,
                                   std::vector<std::string>& warnings) {
  const std::string key = Indexed("study", index) + ".report";
  plot::Study study;
  // A study of inputs is computed, not read, so it skips the checks on printed loads and the
  // recovery of inputs below.
  if (entry.inputs) {
    study = plot::PrintedStudy(*entry.inputs);
  } else {
    try {
      study = read(entry.reportPath, warnings);
    } catch (const plot::PlotError& error) {
      // The error becomes a fault and does not end the run, so the remaining studies are still
      // read and their faults are told along with this one.
      checker.Add(entry.reportAt, key, error.what());
      return std::nullopt;
    }
    if (!Complete(study)) {
      checker.Add(entry.reportAt, key,
                  "a field of asterisks stands in place of a load; expected a report with every "
                  "load printed");
      return std::nullopt;
    }
    if (!Plannable(study)) {
      checker.Add(entry.reportAt, key,
                  "a load is negative, or a maximum or a month's mean is not above zero; "
                  "expected a report of loadgraph's model");
      return std::nullopt;
    }
    // Recovery comes after both checks, so it works on loads that are all present and plausible.
    // Failing to recover is no fault: the study stays in the plan with a note.
    study.inputs = plot::RecoverInputs(study);
    if (!study.inputs) study.notes.emplace_back(plot::kNotRecoveredNote);
  }
  if (entry.label) {
    study.name = *entry.label;
  } else if (study.inputs) {
    study.name = plot::InputsName(*study.inputs);
  } else {
    study.name = plot::BaseName(entry.reportPath);
  }
  return study;
}

// Compares each study with the earlier ones and stops at the first match, so a study gets one
// fault at most. If three unlabelled studies share a name, the second and the third are each told
// that study 1 has it. The same index must mean the same study in both lists.
void CheckNames(const Plan& plan, const std::vector<plot::Study>& studies, Checker& checker) {
  for (std::size_t i = 0; i < studies.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      // Two labels alike are the plan file's own fault, told with it.
      if (studies[j].name != studies[i].name || (plan.studies[i].label && plan.studies[j].label)) {
        continue;
      }
      checker.Add(plan.studies[i].at, Indexed("study", i),
                  "named " + Quote(studies[i].name) + " as study " + std::to_string(j + 1) +
                      " is; expected a label of its own");
      break;
    }
  }
}

// A study's name may come from its recovered inputs, so a plant's list can be checked only once
// every study is read. The joined names serve the message alone. A plant without a list is
// skipped, since PlantsOf places it in every study.
void CheckPlantStudies(const Plan& plan, const std::vector<plot::Study>& studies,
                       Checker& checker) {
  std::string names;
  for (std::size_t i = 0; i < studies.size(); ++i) {
    if (i > 0) names += ", ";
    names += Quote(studies[i].name);
  }
  for (std::size_t p = 0; p < plan.plants.size(); ++p) {
    if (!plan.plants[p].studies) continue;
    const std::vector<Located>& wanted = *plan.plants[p].studies;
    for (std::size_t k = 0; k < wanted.size(); ++k) {
      const bool found = std::any_of(studies.begin(), studies.end(), [&](const plot::Study& s) {
        return s.name == wanted[k].text;
      });
      if (found) continue;
      checker.Add(
          wanted[k].at, Indexed(Indexed("plant", p) + ".studies", k),
          Quote(wanted[k].text) + " names no study; expected the name of a study: " + names);
    }
  }
}

}  // namespace

std::vector<plot::Study> PlanStudies(const Plan& plan, std::string_view planName,
                                     const ReportReader& read, std::vector<std::string>& warnings) {
  Checker checker;
  std::vector<plot::Study> studies;
  for (std::size_t i = 0; i < plan.studies.size(); ++i) {
    if (auto study = StudyOf(plan.studies[i], i, read, checker, warnings)) {
      studies.push_back(std::move(*study));
    }
  }
  // StudyOf adds a fault whenever it returns none, so no faults here means that no study was
  // dropped and studies[i] still belongs to plan.studies[i]. With a gap, CheckNames would look at
  // the wrong labels, and a plant could be blamed for naming a study that merely failed to read.
  if (checker.faults.empty()) {
    CheckNames(plan, studies, checker);
    CheckPlantStudies(plan, studies, checker);
  }
  if (!checker.faults.empty()) ThrowFaults(std::move(checker.faults), planName);
  for (plot::Study& study : studies) {
    for (plot::LimitFinding& finding : plot::FindModelLimits(study)) {
      warnings.push_back(plot::ShownText(study.name) + ": warning: " + finding.warning);
      study.notes.push_back(std::move(finding.note));
    }
  }
  return studies;
}

std::vector<plan::PlanPlant> PlantsOf(const Plan& plan, const std::string& studyName) {
  std::vector<plan::PlanPlant> plants;
  for (const PlantEntry& entry : plan.plants) {
    // A missing list places the plant in every study, while a list that is present but empty
    // places it in none.
    if (entry.studies && std::none_of(entry.studies->begin(), entry.studies->end(),
                                      [&](const Located& s) { return s.text == studyName; })) {
      continue;
    }
    plan::PlanPlant plant;
    plant.name = entry.name;
    if (entry.kind == PlantKind::pumped) {
      plant.kind = plan::PlantKind::pumped;
      plant.generating = {entry.generating, false};
      plant.pumping = {entry.pumping, false};
      plant.efficiency = entry.efficiency;
      plant.limit = entry.limit;
    } else {
      // The flag beside the number tells a share (true) from a capacity given outright (false). A
      // share wins when both are set, and with neither the capacity is 0.
      plant.capacity = entry.share ? plan::Capacity{*entry.share, true}
                                   : plan::Capacity{entry.capacity.value_or(0.0), false};
      // The energy takes one of three forms and always ends as twelve monthly values: a single
      // number is repeated for each month, a winter and summer pair is spread by MonthlyEnergies,
      // and a full list is taken as it stands.
      if (const double* daily = std::get_if<double>(&entry.energy)) {
        plant.energy.fill(*daily);
      } else if (const WinterSummer* seasons = std::get_if<WinterSummer>(&entry.energy)) {
        plant.energy = plan::MonthlyEnergies(seasons->winter, seasons->summer);
      } else {
        plant.energy = std::get<std::array<double, 12>>(entry.energy);
      }
    }
    plants.push_back(std::move(plant));
  }
  return plants;
}

std::vector<plot::PlannedStudy> PlannedStudies(const Plan& plan,
                                               const std::vector<plot::Study>& studies,
                                               std::vector<std::string>& warnings) {
  plot::PlanTerms terms;
  terms.calendar = plan::MakeCalendar(plan.year, plan.holidays);
  terms.reserve = plan.reserve;
  if (plan.thermal) terms.thermal = {plan.thermal->installed, plan.thermal->maintenance};
  terms.mix = MixTermsOf(plan);
  std::vector<plot::PlannedStudy> planned;
  planned.reserve(studies.size());
  for (const plot::Study& study : studies) {
    const bool extended = study.inputs && plot::CoefficientsExtendedAt(*study.inputs);
    planned.push_back(plot::PlanStudy(study, extended, PlantsOf(plan, study.name), terms));
    plot::PlannedStudy& done = planned.back();
    for (const plan::YearWarning& warning : done.year.warnings) {
      warnings.push_back(plot::ShownText(study.name) + ": " + plan::WarningText(warning));
      // The note goes to the planned copy, because the studies passed in are const.
      done.study.notes.push_back(plan::WarningWhat(warning));
    }
  }
  // The mix is judged over all planned studies at once, so its warnings follow those of the years.
  for (std::string& warning : MixWarnings(plan, planned)) warnings.push_back(std::move(warning));
  return planned;
}

}  // namespace loadgraph::plan_cli
