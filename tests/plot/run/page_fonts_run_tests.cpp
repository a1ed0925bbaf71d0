// The fonts of the program's pictures: a PDF or an SVG whose texts DejaVu
// Sans shows is set in its file alone; one whose label has a character it
// lacks is set in the system's fonts, laid out again before anything is
// drawn, so that its SVG is the process's first surface as in any run.
#include <gtest/gtest.h>

#include "support/plot/plot_run.h"

namespace loadgraph::plot::testing {
namespace {

TEST(PlotPageFonts, ALabelTheFaceLacksIsDrawnAsInTheFirstRun) {
  ScratchDir scratch;
  WriteFile(scratch.path() / "study.txt", Ordinary());
  for (const char* label : {"Центр", "東京電力"}) {
    SCOPED_TRACE(label);
    const CommandResult run =
        RunPlot(scratch.path(), {"study.txt", "--label", label, "-o", "page.svg"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::string svg = ReadFile(scratch.path() / "page.svg");
    EXPECT_NE(svg.find("<g id=\"surface1\">"), std::string::npos);
    EXPECT_EQ(svg.find("id=\"surface2\""), std::string::npos);
    EXPECT_NE(svg.find(std::string("<title>") + label + " · "), std::string::npos);
  }
}

}  // namespace
}  // namespace loadgraph::plot::testing
