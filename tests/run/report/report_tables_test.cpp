#include "run/report/report_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/integral_curve.h"
#include "calc/load_study.h"
#include "calc/ranking.h"
#include "console/format/format_capture.h"
#include "support/scratch.h"

namespace loadgraph {
namespace {

using testing::CapturedRecord;
using testing::CaptureSink;
using testing::FileBytes;
using testing::RecordCapture;
using testing::ToCp866;

RecordCapture WriteReport(const LoadStudy& study) {
  RecordCapture capture;
  const RecordSink sink = CaptureSink(capture);
  WriteAnnualTable(sink, study);
  WriteDailyTable(sink, study);
  return capture;
}

std::string ReadGolden(const std::string& name) {
  const std::string path = std::string(REPORT_DATA_DIR) + "/report_" + name + ".cp866";
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot read " << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct GoldenCase {
  const char* name;
  std::int32_t regionCode;
  float peakLoad;
  float peakHours;
};

void PrintTo(const GoldenCase& c, std::ostream* out) {
  *out << c.name;
}

class ReportGolden : public ::testing::TestWithParam<GoldenCase> {};

// The whole report file, byte for byte, against the bytes built from the
// tables' pictures and an exact renderer.
TEST_P(ReportGolden, FileBytesMatch) {
  const GoldenCase& c = GetParam();
  const LoadStudy study = ComputedLoadStudy(c.regionCode, c.peakLoad, c.peakHours);
  const RecordCapture capture = WriteReport(study);
  ASSERT_EQ(capture.records.size(), 57u);
  for (const CapturedRecord& record : capture.records) EXPECT_TRUE(record.advance);
  EXPECT_EQ(FileBytes(capture), ReadGolden(c.name));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportGolden,
    ::testing::Values(GoldenCase{"far_south_120000_8760", 4, 120000.0f, 8760.0f},
                      GoldenCase{"zero", 0, 0.0f, 0.0f},
                      GoldenCase{"centre_50000_6000", 2, 50000.0f, 6000.0f},
                      GoldenCase{"north_1000_4000", 1, 1000.0f, 4000.0f},
                      GoldenCase{"south_87654.3_7777.7", 3, 87654.3f, 7777.7f}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& c : name) c = (c == '.') ? '_' : c;
      return name;
    });

// With no region and no load every field shows zero: loads "0." and
// energies ".000" at the right end, under the origin row's fixed text.
TEST(ReportTables, AllZeroStudyShowsZeroRenderings) {
  LoadStudy study{};
  const RecordCapture capture = WriteReport(study);
  ASSERT_EQ(capture.records.size(), 57u);
  EXPECT_EQ(capture.records[8].bytes,
            ToCp866(u8"                    │   1   │       0. │       0.  │"));
  EXPECT_EQ(
      capture.records[31].bytes,
      ToCp866(u8"  │     │          │          │       0. │    0.000 │       0. │    0.000 │"));
  for (int k = 1; k <= 24; ++k) {
    const std::string hour = (k < 10 ? "  " : " ") + std::to_string(k);
    EXPECT_EQ(
        capture.records[31 + k].bytes,
        ToCp866(u8"  │") + hour +
            ToCp866(u8"  │       0. │       0. │       0. │     .000 │       0. │     .000 │"))
        << "hour " << k;
  }
}

// A hand-filled day: hour 1 at 52000 and 41000 MW, the winter minimum 30000
// and the summer minimum 24000 MW, so row 1 shows the energies 720 and 576
// thousand MWh; a flat remainder makes the last rows easy to follow.
TEST(ReportTables, DailyRowsPutTheCurvePointsBesideTheHours) {
  LoadStudy study{};
  for (int hour = 1; hour <= 24; ++hour) {
    study.winterHourly(hour) = 40000.0f;
    study.summerHourly(hour) = 30000.0f;
  }
  study.winterHourly(1) = 52000.0f;
  study.summerHourly(1) = 41000.0f;
  study.winterHourly(5) = 30000.0f;
  study.summerHourly(7) = 24000.0f;
  RankDescending(&study.winterHourly(1), &study.winterRank(1), 24, 1, 24);
  RankDescending(&study.summerHourly(1), &study.summerRank(1), 24, 1, 24);
  ComputeIntegralCurves(study);
  RecordCapture capture;
  WriteDailyTable(CaptureSink(capture), study);
  ASSERT_EQ(capture.records.size(), 36u);
  const auto row = [&](int k) { return capture.records[10 + k].bytes; };
  EXPECT_EQ(row(1), ToCp866(u8"  │  1  │   52000. │   41000. │   30000. │  720.000 │   24000. │"
                            u8"  576.000 │"));
  // Level 2 is the first of the 22 flat hours: 23 hours now take 10000 MW
  // more in winter and 6000 MW more in summer.
  EXPECT_EQ(row(2), ToCp866(u8"  │  2  │   40000. │   30000. │   40000. │  950.000 │   30000. │"
                            u8"  714.000 │"));
  // Row 24: the day's maximum and its total energy.
  EXPECT_EQ(row(24), ToCp866(u8"  │ 24  │   40000. │   30000. │   52000. │  962.000 │   41000. │"
                             u8"  725.000 │"));
  EXPECT_EQ(study.winterEnergy, 962000.0f);
  EXPECT_EQ(study.summerEnergy, 725000.0f);
}

// The month row of the example: 120000 and 95000.4 as " 120000." and
// "  95000.", with months 10 to 12 filling both columns of their field.
TEST(ReportTables, AnnualRowsPlaceTheirFields) {
  LoadStudy study{};
  study.monthlyPeak(1) = 120000.0f;
  study.monthlyMean(1) = 95000.4f;
  study.monthlyPeak(12) = 1234.5f;
  study.monthlyMean(12) = 0.5f;
  RecordCapture capture;
  WriteAnnualTable(CaptureSink(capture), study);
  ASSERT_EQ(capture.records.size(), 21u);
  EXPECT_EQ(capture.records[8].bytes,
            ToCp866(u8"                    │   1   │  120000. │   95000.  │"));
  EXPECT_EQ(capture.records[19].bytes,
            ToCp866(u8"                    │  12   │    1235. │       1.  │"));
}

// The sample report of the worked example of placing plants
// (doc/examples/ex.txt): the centre at 1000 MW and 6000 hours of use with the
// example's day as its winter day. Its winter hours are taken from the
// sample itself (the companion's manual test holds them against the
// example); everything else, the winter curve included, must be what the
// report tables write for that study. On a difference the bytes they write
// are left in the build tree, to be copied over the sample.
TEST(ReportTables, WorkedExampleSampleIsWrittenByTheTables) {
  const std::string sample = testing::ReadFile(std::filesystem::path(EXAMPLES_DIR) / "ex.txt");
  ASSERT_FALSE(sample.empty());
  LoadStudy study = ComputedLoadStudy(2, 1000.0f, 6000.0f);
  std::istringstream lines(sample);
  int hour = 0;
  for (std::string line; std::getline(lines, line) && hour < 24;) {
    // An hour row: "  │  k  │  winter. │ ...", the bar a code page 866 byte.
    if (line.size() < 20 || line[2] != '\xb3') continue;
    const std::string number = line.substr(3, 3);
    if (number.find_first_not_of(' ') == std::string::npos ||
        number.find_first_not_of(" 0123456789") != std::string::npos) {
      continue;
    }
    ++hour;
    ASSERT_EQ(std::stoi(number), hour) << line;
    study.winterHourly(hour) = std::stof(line.substr(9, 9));
  }
  ASSERT_EQ(hour, 24);
  RankDescending(&study.winterHourly(1), &study.winterRank(1), 24, 1, 24);
  ComputeIntegralCurves(study);
  const std::string written = FileBytes(WriteReport(study));
  if (written != sample) {
    const std::string left = std::string(EXAMPLES_BUILD_DIR) + "/ex.txt";
    std::ofstream(left, std::ios::binary) << written;
    ADD_FAILURE() << "doc/examples/ex.txt is not what the tables write; they wrote " << left;
  }
}

}  // namespace
}  // namespace loadgraph
