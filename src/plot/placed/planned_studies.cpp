/*
 * Turns a study's readings into plain figures and carries them through the planning of its year.
 * PlanStudy fills one PlannedStudy step by step, each step reading what the earlier ones stored
 * there, so their order matters.
 */
#include "plot/placed/planned_studies.h"

namespace loadgraph::plot {
namespace {

template <std::size_t N>
std::array<double, N> Values(const std::array<Reading, N>& readings) {
  // A missing reading becomes 0 and can't be told from a true zero afterwards, hence the need for
  // a study with every load present.
  std::array<double, N> values{};
  for (std::size_t i = 0; i < N; ++i) values[i] = readings[i].value_or(0.0);
  return values;
}

}  // namespace

plan::StudyFigures FiguresOf(const Study& study, bool coefficientsExtended) {
  plan::StudyFigures figures;
  figures.monthlyPeak = Values(study.monthlyPeak);
  figures.monthlyMean = Values(study.monthlyMean);
  figures.winterDay = Values(study.winterHourly);
  figures.summerDay = Values(study.summerHourly);
  figures.annualMaximum = AnnualMaximum(study).value_or(0.0);
  // Without inputs, `hours` keeps the default of StudyFigures.
  if (study.inputs) figures.hours = study.inputs->peakHours;
  figures.coefficientsExtended = coefficientsExtended;
  return figures;
}

PlannedStudy PlanStudy(const Study& study, bool coefficientsExtended,
                       std::vector<plan::PlanPlant> plants, const PlanTerms& terms) {
  // The plants are moved in here, so the steps below must read `planned.plants`, not the
  // parameter.
  PlannedStudy planned{study, std::move(plants), {}, {}, {}, {}, {}};
  const plan::StudyFigures figures = FiguresOf(study, coefficientsExtended);
  planned.year = plan::BuildYear(figures, terms.calendar);
  planned.placed = plan::PlacePlants(planned.year, planned.plants, figures.annualMaximum);
  planned.balance = plan::BalanceYear(planned.year, planned.placed, terms.reserve, terms.thermal);
  planned.energies = plan::YearEnergiesOf(planned.year, planned.placed, planned.plants);
  planned.mix = PlanMix(planned.year, planned.placed, terms.thermal, terms.mix);
  return planned;
}

}  // namespace loadgraph::plot
