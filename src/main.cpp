#include "console/units/units.h"
#include "run/run_load_study.h"

int main(int argc, char** argv) {
  loadgraph::StartConsole(argc, argv);
  loadgraph::RunLoadStudy();
  return loadgraph::EndOfRun();
}
