#pragma once

#include <optional>

#include "calc/load_study.h"
#include "plot/read/study.h"

namespace loadgraph::plot {

// The program's calculation of these inputs, each answer held as a float
// as the dialogue reads it into the study.
LoadStudy ComputedStudy(const StudyInputs& inputs);

// The study of these inputs with every number as its report prints it: each
// computed value rendered as its field renders it and read back as the
// reader reads the report (a field of asterisks a missing point), so that
// it is the study that reading that report gives. Its inputs are these; its
// path and name are empty.
Study PrintedStudy(const StudyInputs& inputs);

// Whether the program's calculation of these inputs prints every number the
// report shows: each computed value rendered as its field renders it
// (asterisks included) reads back as the report's value.
bool Reproduces(const Study& study, const StudyInputs& inputs);

// The inputs whose calculation reproduces the report, or nothing when none
// does (a report edited by hand, answered with a fraction, or cut short by
// an early end of input): whole numbers within the ranges the program
// accepts (regions/study_inputs.h). The annual maximum is January's. Should several
// inputs print the same report, the lowest region code and then the fewest
// hours of use are taken.
std::optional<StudyInputs> RecoverInputs(const Study& study);

}  // namespace loadgraph::plot
