#pragma once

// A scratch folder holding the golden report r.txt, and the day table that
// loadgraph-plot writes of it, for the tests of where the output goes. The
// study lies in the ordinary range of the model, so standard error holds only
// what the output's writing says.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/plot/plot_run.h"

namespace loadgraph::plot::testing {

using Names_ = std::vector<std::string>;

class OutputSafety : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir / "r.txt", GoldenReport("centre_50000_6000"));
    const CommandResult run = RunPlot(dir, {"r.txt", "--table", "day"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    csv = run.out;
  }

  ScratchDir scratch;
  const std::filesystem::path dir = scratch.path();
  std::string csv;  // the day table of r.txt as written to standard output
};

}  // namespace loadgraph::plot::testing
