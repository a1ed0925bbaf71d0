// The date of a picture's footer as a run of loadgraph-plot takes it: from
// SOURCE_DATE_EPOCH, so that the same inputs draw the same bytes on any day,
// and a value that is not a date refused before anything is written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/plot_run.h"
#include "support/child_process.h"

namespace loadgraph::plot::testing {
namespace {

using loadgraph::testing::RunCommand;

struct Drawn {
  CommandResult run;
  std::string bytes;
};

Drawn Draw(const ScratchDir& dir, const std::string& format, const std::vector<std::string>& env) {
  const std::string picture = dir.File("page." + format);
  std::filesystem::remove(picture);
  Drawn drawn{
      RunCommand({PlotProgram(), dir.File("study.txt"), "-o", picture, "--plant", "ГЭС:8000:30"},
                 "", env),
      ReadFile(picture)};
  return drawn;
}

TEST(FooterRun, TheDateOfSourceDateEpochMakesThePictureReproducible) {
  const ScratchDir dir;
  WriteFile(dir.path() / "study.txt", Ordinary());
  for (const std::string format : {"png", "svg", "pdf"}) {
    SCOPED_TRACE(format);
    const Drawn first = Draw(dir, format, {"SOURCE_DATE_EPOCH=1767225600"});
    ASSERT_EQ(first.run.exitStatus, 0) << first.run.err;
    ASSERT_FALSE(first.bytes.empty());
    // A second later, the same day: the same bytes; the next day: others.
    const Drawn again = Draw(dir, format, {"SOURCE_DATE_EPOCH=1767225601"});
    EXPECT_EQ(again.bytes, first.bytes);
    const Drawn nextDay = Draw(dir, format, {"SOURCE_DATE_EPOCH=1767312000"});
    ASSERT_EQ(nextDay.run.exitStatus, 0) << nextDay.run.err;
    EXPECT_NE(nextDay.bytes, first.bytes);
  }
}

TEST(FooterRun, AnEpochThatIsNoDateIsRefused) {
  const ScratchDir dir;
  WriteFile(dir.path() / "study.txt", Ordinary());
  for (const std::string epoch : {"", "yesterday", "-86400", "1e9", "253402300800"}) {
    SCOPED_TRACE(epoch);
    const Drawn drawn = Draw(dir, "png", {"SOURCE_DATE_EPOCH=" + epoch});
    EXPECT_EQ(drawn.run.exitStatus, 2);
    EXPECT_EQ(drawn.run.err,
              "loadgraph-plot: SOURCE_DATE_EPOCH: expected a whole number of seconds since "
              "1970-01-01, found \"" +
                  epoch + "\"\n");
    EXPECT_TRUE(drawn.bytes.empty());
  }
  // Tables and the summary have no footer, and no date to read.
  const CommandResult csv = RunCommand({PlotProgram(), dir.File("study.txt"), "--table", "day"}, "",
                                       {"SOURCE_DATE_EPOCH=yesterday"});
  EXPECT_EQ(csv.exitStatus, 0) << csv.err;
}

}  // namespace
}  // namespace loadgraph::plot::testing
