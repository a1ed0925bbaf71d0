#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plot/read/study.h"

namespace loadgraph::plot {

// One thing in a study's numbers that lies outside what the model holds to.
struct LimitFinding {
  std::string warning;   // for standard error, after "NAME: warning: "
  std::string note;      // in the summary, after its table
  std::string pageNote;  // on the page under the study's name (page_notes.h)
};

// What the study's loads (the monthly maxima and means, the hours of both
// days) show beyond the model's limits: the largest of them above the
// annual maximum (AnnualMaximum), and the smallest below zero, which a
// report from elsewhere may hold. Of equal loads the first is named, in the
// order months (maxima, then means), winter hours, summer hours. Where the
// inputs were recovered, the load above the maximum is found as loadgraph
// finds it, in the loads it computed, and named in its own warning's words,
// with where the built-in coefficients are extended; elsewhere it is found
// in the printed loads.
std::vector<LimitFinding> FindModelLimits(const Study& study);

// Whether the study of these inputs has its built-in coefficients extended
// beyond the hours of use they were set for, as loadgraph decides it.
bool CoefficientsExtendedAt(const StudyInputs& inputs);

}  // namespace loadgraph::plot
