// The mix's pages of a planned study drawn: on the screening page each
// technology's band of the thermal curve in its fill where its MW put it,
// paper above the curve, and the crossovers at the hours the cheapest
// option changes; on the adequacy page a month's LOLE bar in its fill up to
// its hours and the target's line at its height; a PDF with the mix's
// pages after each study's year and balance.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "plan/screening.h"
#include "plot/draw/page_pixels.h"
#include "plot/draw/plan_picture.h"
#include "plot/layout/adequacy_page.h"
#include "plot/layout/screening_page.h"
#include "support/plot/planned_study.h"

namespace loadgraph::plot {
namespace {

using test::DecodePng;
using test::Grey;
using test::Image;
using test::InFill;

PlanTerms WithMix() {
  PlanTerms terms = test::ExampleTerms();
  terms.mix.currency = "тыс. руб.";
  terms.mix.technologies = {{"АЭС", plan::AnnualisedFixed(1800000, 40, 0.06, 40000), 8},
                            {"уголь", 110000, 22},
                            {"ГТУ", 50000, 55}};
  terms.mix.unserved = 3000;
  terms.mix.units = {{"блок 300", 300, 120, 0.05}, {"блок 800", 800, 35, 0.07}};
  terms.mix.target = 1;
  terms.mix.candidate = terms.mix.units[0];
  return terms;
}

const PlannedStudy& MixStudy() {
  static const PlannedStudy study = test::Planned({2, 66000, 6200}, "Центр · 66000 МВт · 6200 ч",
                                                  test::ExamplePlants(), WithMix());
  return study;
}

PictureOptions Png() {
  PictureOptions options;
  options.format = PictureFormat::png;
  return options;
}

struct Drawn {
  Image png;
  PageLayout page;
};

Drawn Draw(PlanPage shown) {
  const PlanPictureOptions plan{"plan.toml", shown};
  const std::span<const PlannedStudy> one(&MixStudy(), 1);
  return {DecodePng(RenderPlanPictures(one, plan, Png())),
          LayOutDocumentPage(PlanDocument(one, plan, Png()), 0, Png())};
}

// The share of the pixels of a column from just above `bottom` to just
// below `top` (page y) that are of the fill.
double ShareInFill(const Image& png, double x, double bottom, double top, const FillStyle& fill) {
  int pixels = 0, in = 0;
  for (double y = bottom - 4; y > top + 4; --y) {
    ++pixels;
    in += InFill(png.At(x, y), fill);
  }
  return pixels > 3 ? static_cast<double>(in) / pixels : 0;
}

TEST(DrawMixPages, EachBandOfTheCurveHasItsFillWhereItsMegawattsPutIt) {
  const Drawn drawn = Draw(PlanPage::screening);
  ASSERT_GT(drawn.png.width, 0);
  const plan::Screening& screening = *MixStudy().mix.screening;
  const std::vector<double>& curve = MixStudy().placed.thermalCurve;
  const Panel& panel = drawn.page.panels.at(PanelIndex(ScreeningPanel::curve));
  const PlotFrame frame{panel.plot, panel.horizontal, panel.vertical};
  // The base technology and the next: each band from L_{to + 1} to
  // L_from, seen at an hour it runs through its whole height.
  for (std::size_t option = 0; option < 2; ++option) {
    const plan::ScreeningRow& row = screening.rows[option];
    ASSERT_GT(row.capacity, 0) << option;
    const double top = curve[static_cast<std::size_t>(*row.fromHour) - 1];
    // L_{H + 1} is 0: below the curve's last hour there is no load.
    const std::size_t below = static_cast<std::size_t>(*row.toHour);
    const double bottom = below < curve.size() ? curve[below] : 0.0;
    const double x = frame.X(*row.fromHour * 0.8);
    EXPECT_GE(ShareInFill(drawn.png, x, frame.Y(option == 0 ? 0 : bottom), frame.Y(top),
                          OptionFill(option)),
              0.9)
        << option;
  }
  // Above the curve late in the year, the paper or the grid.
  EXPECT_GT(Grey(drawn.png.At(frame.X(8000), frame.Y(curve[7999] + 3000))), 200);
  // Each crossover dropped at the hour before the option's first: every
  // technology's here, unserved energy's hours starting at the first.
  const Panel& costs = drawn.page.panels.at(PanelIndex(ScreeningPanel::costs));
  const PlotFrame costFrame{costs.plot, costs.horizontal, costs.vertical};
  std::vector<double> dropped;
  for (const Line& line : costs.lines) {
    if (line.points.size() == 2 && line.points[0].x == line.points[1].x) {
      dropped.push_back(line.points[0].x);
    }
  }
  std::vector<double> expected;
  for (const plan::ScreeningRow& row : screening.rows)
    expected.push_back(costFrame.X(*row.fromHour - 1));
  EXPECT_EQ(dropped, expected);
}

TEST(DrawMixPages, AMonthsBarStandsAtItsLoleAndTheTargetAtItsHours) {
  const Drawn drawn = Draw(PlanPage::adequacy);
  ASSERT_GT(drawn.png.width, 0);
  const PlannedAdequacy& adequacy = *MixStudy().mix.adequacy;
  const Panel& panel = drawn.page.panels.at(PanelIndex(AdequacyPanel::lole));
  const PlotFrame frame{panel.plot, panel.horizontal, panel.vertical};
  std::size_t month = 0;
  for (std::size_t m = 1; m < 12; ++m) {
    if (adequacy.figures.months[m].lole > adequacy.figures.months[month].lole) month = m;
  }
  const double lole = adequacy.figures.months[month].lole;
  ASSERT_GT(frame.Y(0) - frame.Y(lole), 20);
  // The plan's units' bar in the left half of its month, the added units'
  // beside it.
  const double x = frame.X(static_cast<double>(month) + 0.3);
  EXPECT_GE(ShareInFill(drawn.png, x, frame.Y(0), frame.Y(lole), kAdequacyFills[0]), 0.9);
  EXPECT_GT(Grey(drawn.png.At(x, frame.Y(lole) - 6)), 150);
  ASSERT_TRUE(adequacy.target);
  bool target = false;
  for (const Line& line : panel.lines) {
    target = target || (line.points.size() == 2 && line.points[0].y == frame.Y(*adequacy.target) &&
                        line.points[1].y == line.points[0].y);
  }
  EXPECT_TRUE(target);
  // The outage table's curve ends at a probability of 1.
  const Panel& outage = drawn.page.panels.at(PanelIndex(AdequacyPanel::outage));
  const PlotFrame outageFrame{outage.plot, outage.horizontal, outage.vertical};
  ASSERT_FALSE(outage.lines.empty());
  EXPECT_EQ(outage.lines.front().points.back().y, outageFrame.Y(1));
}

TEST(DrawMixPages, APdfHasTheMixsPagesAfterTheYearAndTheBalance) {
  const PlannedStudy plain = test::Planned({2, 60000, 6000}, "Центр 2027");
  const std::vector<PlannedStudy> studies = {plain, MixStudy()};
  PictureOptions pdf;
  EXPECT_EQ(PlanDocument(studies, {"plan.toml", PlanPage::year}, pdf).pages, 6u);
  EXPECT_EQ(PagesOf(MixStudy()), (std::vector<PlanPage>{PlanPage::year, PlanPage::balance,
                                                        PlanPage::screening, PlanPage::adequacy}));
  EXPECT_EQ(PagesOf(plain), (std::vector<PlanPage>{PlanPage::year, PlanPage::balance}));
}

}  // namespace
}  // namespace loadgraph::plot
