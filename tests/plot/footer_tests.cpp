// The footer of a page: the date it was drawn on, the reports' names as
// the line holds them, and its place at the foot of both kinds of page.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "plot/layout/footer.h"
#include "plot/layout/layout.h"
#include "plot/page_values.h"
#include "plot/plot_studies.h"
#include "plot/tables/placed_studies.h"

namespace loadgraph::plot {
namespace {

const MeasureText kMeasure = FixedAdvance(0.64);

TEST(DrawingDate, IsTheUtcDateOfTheEpochGivenElseOfNow) {
  struct Case {
    const char* epoch;
    std::time_t now;
    std::optional<std::string> date;
  };
  const Case cases[] = {
      {"0", 86400 * 400, "1970-01-01"},
      {"86399", 0, "1970-01-01"},
      {"86400", 0, "1970-01-02"},
      {"1767225600", 0, "2026-01-01"},
      {"253402300799", 0, "9999-12-31"},
      {nullptr, 1767225600 + 86399, "2026-01-01"},
      {nullptr, 951782400, "2000-02-29"},
      // Refused: not a whole number of seconds from 0 on, or past year 9999.
      {"", 0, std::nullopt},
      {"-1", 0, std::nullopt},
      {"+5", 0, std::nullopt},
      {" 5", 0, std::nullopt},
      {"5 ", 0, std::nullopt},
      {"1.5", 0, std::nullopt},
      {"0x10", 0, std::nullopt},
      {"253402300800", 0, std::nullopt},
      {"99999999999999999999", 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DrawingDate(c.epoch, c.now), c.date) << (c.epoch ? c.epoch : "(unset)");
  }
}

TEST(FooterFiles, NameAsManyAsFitAndCountTheRest) {
  const PageUnits u{1, MeasuredOnce(kMeasure)};
  const std::vector<std::string> files = {"north.txt", "-", "reports/south.txt"};
  const auto width = [&](const std::string& text) { return u.TextWidth(text); };
  const std::string all = "north.txt, стандартный ввод, reports/south.txt";
  EXPECT_EQ(FooterFiles(files, width(all), u), all);
  EXPECT_EQ(FooterFiles(files, width(all) - 1, u), "north.txt, стандартный ввод и ещё 1");
  EXPECT_EQ(FooterFiles(files, width("north.txt, стандартный ввод и ещё 1") - 1, u),
            "north.txt и ещё 2");
  // The first name always, however narrow the line: the text's room cuts it.
  EXPECT_EQ(FooterFiles(files, 1, u), "north.txt и ещё 2");
  EXPECT_EQ(FooterFiles(std::vector<std::string>{"a.txt"}, 1, u), "a.txt");
  EXPECT_EQ(FooterFiles({}, 100, u), "");
}

// The footer's texts of a page: the one right-aligned at the right margin
// and the one at the left margin, on the page's lowest line.
struct FooterTexts {
  const Text* signature = nullptr;
  const Text* files = nullptr;
};

FooterTexts FindFooter(const PageLayout& page, const std::string& signature) {
  FooterTexts found;
  for (const Text& t : page.texts) {
    if (t.text == signature) found.signature = &t;
  }
  if (found.signature == nullptr) return found;
  for (const Text& t : page.texts) {
    if (&t != found.signature && t.at.y == found.signature->at.y) found.files = &t;
  }
  return found;
}

void ExpectFooterAtTheFoot(const PageLayout& page, const std::string& files) {
  const std::string signature = "loadgraph-plot 9.9.9 · 2026-01-01";
  const FooterTexts footer = FindFooter(page, signature);
  ASSERT_NE(footer.signature, nullptr);
  ASSERT_NE(footer.files, nullptr);
  EXPECT_EQ(footer.files->text, files);
  EXPECT_EQ(footer.signature->align, Align::end);
  EXPECT_EQ(footer.files->align, Align::start);
  const double margin = 30 * page.scale;
  EXPECT_NEAR(footer.signature->at.x, page.width - margin, 1e-9);
  EXPECT_NEAR(footer.files->at.x, margin, 1e-9);
  // Its line under every other text, on the page, the two apart.
  const double half = 0.625 * kFontSize * page.scale;
  EXPECT_LE(footer.signature->at.y + half, page.height);
  for (const Text& t : page.texts) {
    if (&t == footer.signature || &t == footer.files) continue;
    const double foot = t.middle ? t.at.y + half : t.at.y + 2 * half;
    EXPECT_LE(foot, footer.signature->at.y - half) << t.text;
  }
  const double signatureLeft =
      footer.signature->at.x - kMeasure(signature, false, kFontSize * page.scale);
  EXPECT_LE(footer.files->at.x + footer.files->maxWidth, signatureLeft);
}

TEST(LayOutFooter, StandsAtTheFootOfBothKindsOfPage) {
  const PageFooter footer{"loadgraph-plot 9.9.9", "2026-01-01"};
  std::vector<Study> studies = {test::WorkedExampleStudy("reports/winter.txt"),
                                test::WorkedExampleStudy("-")};
  for (const test::PageSize size : test::kPageSizes) {
    SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
    ExpectFooterAtTheFoot(LayOutPage(studies, size.width, size.height, false, kMeasure, footer),
                          "reports/winter.txt, стандартный ввод");
    plan::PlacementOptions options;
    options.winter = options.summer = {plan::Plant{"ГЭС", 300, 1.5}};
    std::vector<std::string> warnings;
    const PlacedStudy placed = PlaceStudies(std::span(studies).first(1), options, warnings)[0];
    ExpectFooterAtTheFoot(LayOutPlacementPage(studies[0], placed, false, size.width, size.height,
                                              false, kMeasure, footer),
                          "reports/winter.txt");
    // No footer: no text of it, and the page as it was.
    const PageLayout without = LayOutPage(studies, size.width, size.height, false, kMeasure);
    EXPECT_EQ(test::FindText(without, "reports/winter.txt, стандартный ввод"), nullptr);
    const PageLayout with = LayOutPage(studies, size.width, size.height, false, kMeasure, footer);
    EXPECT_EQ(with.texts.size(), without.texts.size() + 2);
    EXPECT_LT(with.panels[0].plot.height, without.panels[0].plot.height);
  }
}

}  // namespace
}  // namespace loadgraph::plot
