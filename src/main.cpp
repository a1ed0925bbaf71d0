/*
 * Runs the load study unless the command line alone settles it.
 */
#include "console/units/units.h"
#include "run/command_line.h"
#include "run/run_load_study.h"

int main(int argc, char** argv, char** environment) {
  loadgraph::GivenAnswers given;
  const int answered = loadgraph::AnswerCommandLine(argc, argv, given);
  if (answered >= 0) return answered;
  // Otherwise BeginOutput would start the console without arguments.
  loadgraph::StartConsole(argc, argv, environment);
  return loadgraph::EndLoadStudy(loadgraph::RunLoadStudy(given));
}
