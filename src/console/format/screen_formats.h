#pragma once

#include "console/format/field_format.h"

namespace loadgraph {

// The four screens of the dialogue, all without values, written to the
// console unit.

// The box with the four numbered regions: nine records.
extern const FieldFormat RegionMenuFormat;
// "==>" under the menu, left open so that the answer is typed behind it.
extern const FieldFormat RegionPromptFormat;
// The load question: three statements, in this order.
extern const FieldFormat LoadQuestionFormat;  // an empty record and the question
extern const FieldFormat LoadUnitsFormat;     // the units line
extern const FieldFormat LoadKindFormat;      // the kind of number expected
// The hours question: an empty record and three lines.
extern const FieldFormat HoursQuestionFormat;

}  // namespace loadgraph
