#pragma once

// What the fuzz target of loadgraph-plan's plan reader checks on every
// input, shared with the replay of its seeds and regression cases in the
// test suite. A broken rule is printed on standard error and aborts the
// process (plot_checks.h, Broken).

#include <string_view>

namespace fuzzing {

// The bytes as a plan: parsed, and when the plan is taken, its studies made
// (a report named in it is the printed centre at 60000 MW and 6000 h, or
// cannot be read when its name ends in ".missing"), their years planned and
// every table, the summary and each study's page laid out. Only PlanErrors
// escapes: each of its messages is one line of valid UTF-8 that starts with
// the plan's name and a line and a column; the tables of a plan taken have
// their rows, and its pages' lines and areas finite coordinates.
void CheckPlan(std::string_view bytes);

}  // namespace fuzzing
