// How the studies are named (recovered inputs, labels, base names, repeats
// told apart); what of their loads lies beyond the model's limits, against
// loadgraph's own warning; and the summary's annual figures, against the
// hours of use worked out by hand.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "plot/plot_run.h"
#include "plot/read/number_text.h"
#include "plot/read/report_reader.h"
#include "plot/recover/model_limits.h"
#include "plot/recover/study_names.h"
#include "plot/tables/summary.h"

namespace loadgraph::plot {
namespace {

using testing::ScratchDir;

std::string Answers(const StudyInputs& inputs) {
  return std::to_string(inputs.regionCode) + "\n" + std::to_string(inputs.peakLoad) + "\n" +
         std::to_string(inputs.peakHours) + "\n";
}

// The report loadgraph writes for these inputs, read back and recovered as
// loadgraph-plot does; `err` gets loadgraph's standard error.
Study Written(const ScratchDir& scratch, const StudyInputs& inputs, std::string* err = nullptr) {
  const std::string file = scratch.File("report.txt");
  const testing::CommandResult run = testing::RunLoadgraph(file, Answers(inputs));
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  if (err != nullptr) *err = run.err;
  std::vector<std::string> warnings;
  Study study = ReadReport(file, warnings);
  RecoverStudies(std::span(&study, 1));
  EXPECT_EQ(study.inputs, inputs);
  return study;
}

// A study as the naming sees it: its path and what was recovered.
struct Given {
  const char* path;
  std::optional<StudyInputs> inputs;
};

constexpr StudyInputs kCentre{2, 60000, 6000};

TEST(NameStudies, ByInputsLabelOrFileAndRepeatsToldApart) {
  const struct {
    const char* what;
    std::vector<Given> studies;
    std::vector<std::string> labels;
    std::vector<std::string> names;
  } cases[] = {
      {"each region by its inputs",
       {{"a", StudyInputs{1, 1000, 4000}},
        {"b", kCentre},
        {"c", StudyInputs{3, 87654, 7777}},
        {"d", StudyInputs{4, 120000, 8760}}},
       {},
       {"Север · 1000 МВт · 4000 ч", "Центр · 60000 МВт · 6000 ч", "Юг · 87654 МВт · 7777 ч",
        "Крайний юг · 120000 МВт · 8760 ч"}},
      {"not recovered: the base name",
       {{"dir/sub/a.txt", {}}, {"-", {}}, {"b.txt", {}}, {"dir/c/", {}}, {"x\xFF.txt", {}}},
       {},
       {"a.txt", "standard input", "b.txt", "c", "x\uFFFD.txt"}},
      {"labels in the order of the reports, fewer than reports",
       {{"a.txt", kCentre}, {"b.txt", {}}, {"c.txt", kCentre}},
       {"Вариант 1", "B"},
       {"Вариант 1", "B", "Центр · 60000 МВт · 6000 ч"}},
      {"the same inputs: the base names in brackets",
       {{"x/a.txt", kCentre}, {"b.txt", {}}, {"y/c.txt", kCentre}},
       {},
       {"Центр · 60000 МВт · 6000 ч (a.txt)", "b.txt", "Центр · 60000 МВт · 6000 ч (c.txt)"}},
      {"the same inputs and base names: the paths in brackets",
       {{"x/a.txt", kCentre}, {"y/a.txt", kCentre}},
       {},
       {"Центр · 60000 МВт · 6000 ч (x/a.txt)", "Центр · 60000 МВт · 6000 ч (y/a.txt)"}},
      {"the same base names, not recovered: the paths",
       {{"x/a.txt", {}}, {"y/a.txt", {}}, {"a.txt", {}}},
       {},
       {"x/a.txt", "y/a.txt", "a.txt"}},
      {"repeated labels, and a label that is another study's name",
       {{"a.txt", {}}, {"b.txt", kCentre}, {"c.txt", kCentre}},
       {"Центр · 60000 МВт · 6000 ч", "Q", "Q"},
       {"Центр · 60000 МВт · 6000 ч", "Q (b.txt)", "Q (c.txt)"}},
      {"the same file twice: nothing tells them apart",
       {{"r.txt", kCentre}, {"r.txt", kCentre}},
       {},
       {"Центр · 60000 МВт · 6000 ч", "Центр · 60000 МВт · 6000 ч"}},
  };
  for (const auto& c : cases) {
    std::vector<Study> studies;
    for (const Given& given : c.studies) {
      studies.emplace_back();
      studies.back().path = given.path;
      studies.back().inputs = given.inputs;
    }
    NameStudies(studies, c.labels);
    std::vector<std::string> names;
    for (const Study& study : studies) names.push_back(study.name);
    EXPECT_EQ(names, c.names) << c.what;
    // Labelled or not, a recovered study keeps its inputs' name for the page.
    for (std::size_t i = 0; i < studies.size(); ++i) {
      const auto& inputs = c.studies[i].inputs;
      EXPECT_EQ(studies[i].inputsName, inputs ? InputsName(*inputs) : "") << c.what << " " << i;
    }
  }
}

// A report that no inputs reproduce is noted so; a recovered one is not.
TEST(RecoverStudies, NotesTheReportsNotRecovered) {
  ScratchDir scratch;
  Study study = Written(scratch, kCentre);
  EXPECT_TRUE(study.notes.empty());
  *study.monthlyMean[5] += 1;
  study.inputs.reset();
  RecoverStudies(std::span(&study, 1));
  EXPECT_EQ(study.inputs, std::nullopt);
  EXPECT_EQ(study.notes, std::vector<std::string>{"inputs not recovered"});
  EXPECT_EQ(study.pageNotes, std::vector<std::string>{"исходные данные не восстановлены"});
}

// The plot's warning of a report loadgraph wrote is loadgraph's own, word for
// word, and is given exactly when loadgraph gives it: every region, at the
// ends of the hours of use and of the span where the coefficients hold.
TEST(FindModelLimits, WarnsOfWhatLoadgraphWarnsOfInItsWords) {
  ScratchDir scratch;
  int warned = 0;
  for (int region = 1; region <= 4; ++region) {
    for (int peakLoad : {1000, 60000, 120000}) {
      for (int hours : {4000, 4499, 4500, 6000, 8000, 8001, 8477, 8478, 8760}) {
        const StudyInputs inputs{region, peakLoad, hours};
        std::string err;
        const Study study = Written(scratch, inputs, &err);
        const std::vector<LimitFinding> findings = FindModelLimits(study);
        std::string plot;
        for (const LimitFinding& finding : findings)
          plot += "loadgraph: warning: " + finding.warning;
        if (!plot.empty()) plot += "\r\n";
        EXPECT_EQ(plot, err) << Answers(inputs);
        warned += !err.empty();
      }
    }
  }
  EXPECT_GT(warned, 0);  // the sample holds studies of both kinds
  EXPECT_LT(warned, 4 * 3 * 9);
}

// Centre at 100000 MW and 8760 h, whose June maximum lies above the annual
// maximum too, on the page.
TEST(FindModelLimits, NotesTheLargestLoadInOneLine) {
  ScratchDir scratch;
  const Study study = Written(scratch, StudyInputs{2, 100000, 8760});
  EXPECT_EQ(study.monthlyPeak[5], 101747);
  const std::vector<LimitFinding> findings = FindModelLimits(study);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].note,
            "the summer day reaches 111856 MW at hour 4, above the annual maximum of 100000 MW "
            "(coefficients extended beyond their range)");
  EXPECT_EQ(findings[0].pageNote,
            "летние сутки, час 4: 111856 МВт — выше годового максимума 100000 МВт; "
            "коэффициенты модели продолжены за пределы их диапазона");
}

// Reports edited by hand (not recovered): loads above January's maximum and
// below zero, the first of equal loads named, fields of asterisks skipped.
TEST(FindModelLimits, InReportsFromElsewhere) {
  ScratchDir scratch;
  const Study written = Written(scratch, kCentre);
  const auto findings = [&](void (*edit)(Study&)) {
    Study study = written;
    study.inputs.reset();
    edit(study);
    std::vector<std::string> texts;
    for (const LimitFinding& finding : FindModelLimits(study)) {
      texts.push_back(finding.warning + " | " + finding.note);
    }
    return texts;
  };
  using Texts = std::vector<std::string>;
  EXPECT_EQ(findings([](Study&) {}), Texts{});
  EXPECT_EQ(findings([](Study& s) {
              s.winterHourly[9] = 60001;
              s.summerHourly[2] = 60001;
            }),
            Texts{"the winter day reaches 60001 MW at hour 10, above the annual maximum of 60000 MW"
                  " | the winter day reaches 60001 MW at hour 10, above the annual maximum of "
                  "60000 MW"});
  EXPECT_EQ(findings([](Study& s) {
              s.summerHourly[2] = 61000;
              s.monthlyMean[6] = 61000;
              s.monthlyPeak[7] = 61000;
            }),
            Texts{"the maximum of month 8 reaches 61000 MW, above the annual maximum of 60000 MW |"
                  " the maximum of month 8 reaches 61000 MW, above the annual maximum of 60000 "
                  "MW"});
  EXPECT_EQ(findings([](Study& s) {
              s.monthlyMean[2] = -7;
              s.summerHourly[5] = -9;
            }),
            Texts{"the summer day falls to -9 MW at hour 6, below zero: no load can be negative | "
                  "the summer day falls to -9 MW at hour 6, below zero"});
  EXPECT_EQ(findings([](Study& s) {
              s.monthlyPeak[0].reset();  // no annual maximum to compare with
              s.winterHourly[0] = 99999;
              s.monthlyMean[3] = -9;
              s.winterHourly[4] = -9;
            }),
            Texts{"the mean load of month 4 falls to -9 MW, below zero: no load can be negative | "
                  "the mean load of month 4 falls to -9 MW, below zero"});
  // The page's notes of the same findings, in Russian.
  const auto pageNotes = [&](void (*edit)(Study&)) {
    Study study = written;
    study.inputs.reset();
    edit(study);
    Texts texts;
    for (const LimitFinding& finding : FindModelLimits(study)) texts.push_back(finding.pageNote);
    return texts;
  };
  EXPECT_EQ(pageNotes([](Study& s) { s.winterHourly[9] = 60001; }),
            Texts{"зимние сутки, час 10: 60001 МВт — выше годового максимума 60000 МВт"});
  EXPECT_EQ(pageNotes([](Study& s) { s.monthlyPeak[7] = 61000; }),
            Texts{"максимум месяца 8: 61000 МВт — выше годового максимума 60000 МВт"});
  EXPECT_EQ(pageNotes([](Study& s) { s.summerHourly[5] = -9; }),
            Texts{"летние сутки, час 6: -9 МВт — ниже нуля"});
  EXPECT_EQ(pageNotes([](Study& s) {
              s.monthlyPeak[0].reset();
              s.monthlyMean[3] = -9;
            }),
            Texts{"средняя нагрузка месяца 4: -9 МВт — ниже нуля"});
  const Texts both = findings([](Study& s) {
    s.winterHourly[3] = 70000;
    s.summerHourly[3] = -1;
  });
  ASSERT_EQ(both.size(), 2u);
  EXPECT_TRUE(both[0].starts_with("the winter day reaches 70000 MW at hour 4, above")) << both[0];
  EXPECT_TRUE(both[1].starts_with("the summer day falls to -1 MW at hour 4, below zero"))
      << both[1];
}

// The monthly means imply other hours of use than were asked: figures
// worked out by hand from the printed means, and the summary's rows of the
// asked inputs.
TEST(SummaryFigures, ImplyTheHoursWorkedOutByHand) {
  const struct {
    StudyInputs inputs;
    const char* implied;  // as the text summary rounds it
  } cases[] = {
      {{2, 100000, 4000}, "4796"},
      {{1, 30000, 5000}, "5356"},
      {kCentre, "6318"},  // the manual's third example
  };
  ScratchDir scratch;
  for (const auto& c : cases) {
    Study study = Written(scratch, c.inputs);
    const StudyFigures f = ComputeFigures(study);
    EXPECT_EQ(f.askedPeak, c.inputs.peakLoad);
    EXPECT_EQ(f.askedHours, c.inputs.peakHours);
    ASSERT_TRUE(f.annualEnergy && f.impliedHours);
    EXPECT_EQ(FixedText(*f.impliedHours, 0), c.implied) << Answers(c.inputs);
    EXPECT_DOUBLE_EQ(*f.impliedHours, *f.annualEnergy * 1000 / c.inputs.peakLoad);
    // Not recovered, the maximum is January's and nothing was asked.
    study.inputs.reset();
    const StudyFigures unknown = ComputeFigures(study);
    EXPECT_FALSE(unknown.askedPeak || unknown.askedHours);
    EXPECT_EQ(unknown.impliedHours, f.impliedHours);
  }
}

// Centre, 60000 MW, 6000 h: the year's energy from the printed means, each
// month's hours of a year of 8760 hours.
TEST(SummaryFigures, AnnualEnergyOfTheMonthlyMeans) {
  ScratchDir scratch;
  Study study = Written(scratch, kCentre);
  study.monthlyMean.fill(1000.0);  // 1000 MW all year: 8760 thousand MWh
  EXPECT_EQ(ComputeFigures(study).annualEnergy, 8760);
  EXPECT_EQ(ComputeFigures(study).impliedHours, 8760 * 1000.0 / 60000);
  study.monthlyMean[1] = 2000.0;  // February has 672 hours
  EXPECT_EQ(ComputeFigures(study).annualEnergy, 8760 + 672);
  study.monthlyMean[11].reset();
  EXPECT_FALSE(ComputeFigures(study).annualEnergy || ComputeFigures(study).impliedHours);
}

}  // namespace
}  // namespace loadgraph::plot
