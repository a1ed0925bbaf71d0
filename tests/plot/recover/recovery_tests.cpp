// The inputs of reports that loadgraph writes, found again from the report
// alone; and reports that no whole answers reproduce, refused.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "calc/load_study.h"
#include "plot/read/report_reader.h"
#include "plot/recover/recovery.h"
#include "support/plot/plot_run.h"

namespace loadgraph::plot {

void PrintTo(const StudyInputs& inputs, std::ostream* out) {
  *out << "region " << inputs.regionCode << ", " << inputs.peakLoad << " MW, " << inputs.peakHours
       << " h";
}

namespace {

using loadgraph::testing::CommandResult;
using loadgraph::testing::ScratchDir;

std::string Answers(const StudyInputs& inputs) {
  return std::to_string(inputs.regionCode) + "\n" + std::to_string(inputs.peakLoad) + "\n" +
         std::to_string(inputs.peakHours) + "\n";
}

// The report that loadgraph writes for these typed answers, read back as
// loadgraph-plot reads it.
Study WrittenReport(const ScratchDir& scratch, const std::string& answers) {
  const std::string file = scratch.File("report.txt");
  const CommandResult run = testing::RunLoadgraph(file, answers);
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  std::vector<std::string> warnings;
  return ReadReport(file, warnings);
}

Study GoldenStudy(const std::string& name) {
  std::vector<std::string> warnings;
  return ParseReport(testing::GoldenReport(name), name, warnings);
}

// What the search must find: every region and every whole number of hours
// tried in turn at January's maximum, the first that reproduces taken.
std::optional<StudyInputs> FoundByTryingEveryCandidate(const Study& study) {
  const Reading& january = study.monthlyPeak[0];
  if (!january || *january < kLeastPeakLoad || *january > kMostPeakLoad) return std::nullopt;
  const int peakLoad = static_cast<int>(*january);
  if (peakLoad != *january) return std::nullopt;
  for (int regionCode = 1; regionCode <= 4; ++regionCode) {
    for (int hours = kLeastPeakHours; hours <= kMostPeakHours; ++hours) {
      if (Reproduces(study, {regionCode, peakLoad, hours})) {
        return StudyInputs{regionCode, peakLoad, hours};
      }
    }
  }
  return std::nullopt;
}

// Every region at the ends and in the middle of both ranges.
TEST(RecoverInputs, FindsTheAnswersOfReportsLoadgraphWrote) {
  ScratchDir scratch;
  for (int regionCode = 1; regionCode <= 4; ++regionCode) {
    for (int peakLoad : {1000, 60000, 120000}) {
      for (int peakHours : {4000, 6000, 8760}) {
        const StudyInputs inputs{regionCode, peakLoad, peakHours};
        EXPECT_EQ(RecoverInputs(WrittenReport(scratch, Answers(inputs))), inputs);
      }
    }
  }
}

// The study of given inputs as their report prints it is the study read
// from the report that loadgraph writes for them, number for number (a
// field of asterisks a missing point in both), at the ends and in the
// middle of the ranges and for a seeded sample between.
TEST(PrintedStudy, IsTheStudyOfTheReportLoadgraphWrites) {
  ScratchDir scratch;
  std::vector<StudyInputs> cases;
  for (int regionCode = 1; regionCode <= 4; ++regionCode) {
    for (int peakLoad : {1000, 60000, 120000}) {
      for (int peakHours : {4000, 6000, 8760}) cases.push_back({regionCode, peakLoad, peakHours});
    }
  }
  std::mt19937 random(20270103);
  std::uniform_int_distribution<int> region(1, 4);
  std::uniform_int_distribution<int> peakLoad(kLeastPeakLoad, kMostPeakLoad);
  std::uniform_int_distribution<int> peakHours(kLeastPeakHours, kMostPeakHours);
  for (int i = 0; i < 30; ++i)
    cases.push_back({region(random), peakLoad(random), peakHours(random)});
  for (const StudyInputs& inputs : cases) {
    SCOPED_TRACE(::testing::PrintToString(inputs));
    const Study read = WrittenReport(scratch, Answers(inputs));
    const Study printed = PrintedStudy(inputs);
    EXPECT_EQ(printed.inputs, inputs);
    EXPECT_EQ(printed.monthlyPeak, read.monthlyPeak);
    EXPECT_EQ(printed.monthlyMean, read.monthlyMean);
    EXPECT_EQ(printed.winterHourly, read.winterHourly);
    EXPECT_EQ(printed.summerHourly, read.summerHourly);
    EXPECT_EQ(printed.winterLevel, read.winterLevel);
    EXPECT_EQ(printed.winterEnergy, read.winterEnergy);
    EXPECT_EQ(printed.summerLevel, read.summerLevel);
    EXPECT_EQ(printed.summerEnergy, read.summerEnergy);
  }
}

// A few hundred studies drawn across the ranges, every one recovered.
TEST(RecoverInputs, FindsTheAnswersOfSeededRandomReports) {
  constexpr int kReports = 300;
  ScratchDir scratch;
  std::mt19937 random(20270115);
  std::uniform_int_distribution<int> region(1, 4);
  std::uniform_int_distribution<int> peakLoad(kLeastPeakLoad, kMostPeakLoad);
  std::uniform_int_distribution<int> peakHours(kLeastPeakHours, kMostPeakHours);
  int recovered = 0;
  for (int i = 0; i < kReports; ++i) {
    const StudyInputs inputs{region(random), peakLoad(random), peakHours(random)};
    const std::optional<StudyInputs> found = RecoverInputs(WrittenReport(scratch, Answers(inputs)));
    EXPECT_EQ(found, inputs);
    recovered += found == inputs;
  }
  RecordProperty("recovered", recovered);
  EXPECT_EQ(recovered, kReports);
}

// The narrowed search finds what trying all 4 × 4761 candidates finds, for
// reports recovered and refused, the smallest maximum among them (where a
// step of one hour changes the fewest printed numbers).
TEST(RecoverInputs, FindsWhatTryingEveryCandidateFinds) {
  ScratchDir scratch;
  std::vector<Study> studies;
  for (const char* name : {"far_south_120000_8760", "zero", "centre_50000_6000", "north_1000_4000",
                           "south_87654.3_7777.7"}) {
    studies.push_back(GoldenStudy(name));
  }
  for (const char* answers : {"2\n1000\n6001\n", "4\n1001\n8759\n", "3\n1000\n4000.5\n"}) {
    studies.push_back(WrittenReport(scratch, answers));
  }
  for (const Study& study : studies) {
    EXPECT_EQ(RecoverInputs(study), FoundByTryingEveryCandidate(study)) << study.path;
  }
}

// Answers that are not whole numbers in the ranges: fractions (the
// maximum's is rounded away in January's field, so only the other numbers
// tell it), and the reports of answers just outside the ranges (3999 and
// 8761 hours, 999 MW), far outside them and of zeros, which the dialogue
// never accepts but the golden reports hold.
TEST(RecoverInputs, RefusesReportsThatNoWholeAnswersReproduce) {
  ScratchDir scratch;
  for (const char* answers :
       {"3\n87654.3\n7777.7\n", "2\n60000\n7777.7\n", "2\n87654.3\n6000\n", "1\n60000.5\n6000\n"}) {
    EXPECT_EQ(RecoverInputs(WrittenReport(scratch, answers)), std::nullopt) << answers;
  }
  for (const char* name : {"hours_2_60000_3999", "hours_4_120000_8761", "load_2_999_6000",
                           "early_4_999999", "early_2_120000_99999", "zero"}) {
    EXPECT_EQ(RecoverInputs(GoldenStudy(name)), std::nullopt) << name;
  }
}

// One number of a report changed by one in its last printed place, or shown
// as asterisks: every kind of field is compared.
TEST(RecoverInputs, RefusesAReportWithOneNumberChanged) {
  const struct {
    const char* what;
    std::function<void(Study&)> edit;
  } edits[] = {
      {"January's maximum", [](Study& s) { *s.monthlyPeak[0] += 1; }},
      {"December's maximum", [](Study& s) { *s.monthlyPeak[11] -= 1; }},
      {"July's maximum", [](Study& s) { *s.monthlyPeak[6] += 1; }},
      {"March's mean", [](Study& s) { *s.monthlyMean[2] -= 1; }},
      {"October's mean", [](Study& s) { *s.monthlyMean[9] += 1; }},
      {"the winter load of hour 1", [](Study& s) { *s.winterHourly[0] += 1; }},
      {"the summer load of hour 24", [](Study& s) { *s.summerHourly[23] -= 1; }},
      {"the winter level of row 24", [](Study& s) { *s.winterLevel[24] += 1; }},
      {"the summer level of row 7", [](Study& s) { *s.summerLevel[7] -= 1; }},
      {"the winter energy of row 24", [](Study& s) { *s.winterEnergy[24] += 0.001; }},
      {"the winter energy of row 3", [](Study& s) { *s.winterEnergy[3] -= 0.001; }},
      {"the summer energy of row 12", [](Study& s) { *s.summerEnergy[12] += 0.001; }},
      {"the origin's summer energy", [](Study& s) { *s.summerEnergy[0] += 0.001; }},
      {"asterisks for the summer level of row 5", [](Study& s) { s.summerLevel[5].reset(); }},
  };
  for (const char* name : {"centre_50000_6000", "north_1000_4000"}) {
    const Study golden = GoldenStudy(name);
    ASSERT_TRUE(RecoverInputs(golden)) << name;
    for (const auto& [what, edit] : edits) {
      Study edited = golden;
      edit(edited);
      EXPECT_EQ(RecoverInputs(edited), std::nullopt) << name << ": " << what;
    }
  }
}

// What the search relies on: at a fixed maximum the winter day's energy
// never falls as the hours of use rise, in every region. Maxima at the ends
// of the range, odd ones and round ones.
TEST(RecoverInputs, WinterEnergyNeverFallsAsTheHoursOfUseRise) {
  for (int regionCode = 1; regionCode <= 4; ++regionCode) {
    for (int peakLoad : {1000, 1001, 7919, 33333, 60000, 99991, 119999, 120000}) {
      float previous = 0;
      for (int hours = kLeastPeakHours; hours <= kMostPeakHours; ++hours) {
        const float energy = ComputedStudy({regionCode, peakLoad, hours}).winterCurve(24).energy;
        ASSERT_GE(energy, previous) << regionCode << " " << peakLoad << " " << hours;
        previous = energy;
      }
    }
  }
}

}  // namespace
}  // namespace loadgraph::plot
