/*
 * Lays out the page of three plots side by side, annual, daily and integral, and supplies two text
 * measures. LayOutPage breaks the titles and plans the legend first, since their line counts
 * decide through BandsOf how much height the plots keep. Columns, plot rectangles and axes follow
 * from that height, and the labels, keys, legend and footer are then placed against them. The
 * measure passed in decides where text breaks, so the same studies can be laid out differently
 * under another one. FixedAdvance is a measure that needs no font, and MeasuredOnce wraps any
 * measure with a cache.
 */
#include "plot/layout/layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "console/utf8.h"
#include "plot/layout/keys.h"
#include "plot/layout/page_parts.h"

namespace loadgraph::plot {

namespace {

using namespace page_parts;

// Shares of the width of the three plots; the integral curves take the rest.
constexpr Shares kShares = {0.35, 0.38};

// The heights of the bands of the page, from the top down.
struct Bands {
  double titleTop = 0;
  double headingTop = 0;
  double keyMiddle = 0;  // of the keys' row
  double plotTop = 0;
  double plotBottom = 0;
  double legendTop = 0;
};

// Titles, headings and keys are stacked from the top, the footer and the legend from the bottom,
// and the plots take the height between. A second title line therefore lowers plotTop by
// kTitleLine, and each legend line raises plotBottom by a legend row. legendTop must be set before
// plotBottom, which is measured from it.
Bands BandsOf(double height, std::size_t titleLines, const LegendPlan& legend, double footer,
              const PageUnits& u) {
  Bands b;
  b.titleTop = u(kMargin);
  b.headingTop = b.titleTop + static_cast<double>(titleLines) * u(kTitleLine) + u(kTitleGap);
  b.keyMiddle = b.headingTop + u(kHeadingRow + kKeyRow / 2);
  b.plotTop = b.headingTop + u(kHeadingRow + kKeyRow);
  b.legendTop = height - u(kMargin) - footer - legend.Height(u);
  b.plotBottom = b.legendTop - BelowPlot(u);
  return b;
}

}  // namespace

// Names every study in full, however many there are, where TitleLines counts those that do not
// fit; empty for no studies.
std::string DocumentTitle(std::span<const Study> studies) {
  std::string title;
  for (const Study& study : studies) {
    if (!title.empty()) title += "; ";
    title += PageName(study);
  }
  return title;
}

PageLayout LayOutPage(std::span<const Study> studies, double width, double height, bool fit,
                      const MeasureText& measure, const PageFooter& footer) {
  const PageUnits u = UnitsOf(width, height, measure);
  PageLayout page = StartPage(studies, width, height, u);
  const double room = width - 2 * u(kMargin);
  const std::vector<std::string> titleLines = TitleLines(studies, room, u);
  const LegendPlan legend = PlanLegend(studies, room, u);
  const Bands bands = BandsOf(height, titleLines.size(), legend, FooterHeight(footer, u), u);
  const double plotHeight = bands.plotBottom - bands.plotTop;

  const Columns c = ColumnsOf(studies, width, plotHeight, plotHeight, fit, kShares, u);
  Panel annual, daily, integral;
  annual.vertical = c.annualLoads;
  // The daily and integral plots share one load axis as well as their top and height, so a load
  // lies at the same level in both. That is why only the daily plot gets vertical labels from the
  // two below.
  daily.vertical = integral.vertical = c.dailyLoads;
  annual.plot = PlotRect(c.annualLeft, bands.plotTop, c.annualWidth, plotHeight);
  daily.plot = PlotRect(c.dailyLeft, bands.plotTop, c.dailyWidth, plotHeight);
  integral.plot = PlotRect(c.integralLeft, bands.plotTop, c.integralWidth, plotHeight);
  annual.horizontal = EvenAxis(kMonths, 1);
  // The hour and energy axes are made from their plot's rectangle, so the rectangles have to be
  // set first.
  daily.horizontal = HourAxis(daily.plot, u);
  integral.horizontal = EnergyAxis(studies, integral.plot, fit, u);
  FinishPanel(annual, PanelKind::annual, studies, u);
  FinishPanel(daily, PanelKind::daily, studies, u);
  FinishPanel(integral, PanelKind::integral, studies, u);

  AddTitleBlock(titleLines, width / 2, bands.titleTop, room, u, page.texts);
  Texts texts{page.texts, u};
  AddAnnualTexts(annual, c, bands.headingTop, bands.keyMiddle, studies.size(), texts, page);
  texts.Heading(daily, kHeadings[1], bands.headingTop);
  texts.Heading(integral, kHeadings[2], bands.headingTop);
  // One study's keys show its own styles; several studies' the series alone.
  const KeyEntry dayKey[] = {{kDayKeys[0], KeyStyle(studies.size(), 0)},
                             {kDayKeys[1], KeyStyle(studies.size(), 1)}};
  AddKey(daily.plot, dayKey, bands.keyMiddle, u, page);
  AddKey(integral.plot, dayKey, bands.keyMiddle, u, page);

  AddVerticalLabels(daily.plot, daily.vertical, u, page.texts);
  AddHorizontalLabels(daily.plot, daily.horizontal, u, page.texts);
  AddHorizontalLabels(integral.plot, integral.horizontal, u, page.texts);
  texts.HorizontalName(daily, kHourAxis);
  texts.VerticalName(daily, kLoadAxis, c.dailyLabels, bands.keyMiddle);
  texts.HorizontalName(integral, kEnergyAxis);
  AddLegend(legend, studies, u(kMargin), bands.legendTop, room, u, page);
  AddFooter(footer, ReportPaths(studies), width, height, u, page.texts);

  // Moved last, because the labels, keys and names above still read the panels.
  page.panels = {std::move(annual), std::move(daily), std::move(integral)};
  return page;
}

// Width is the number of characters times `advance` times `size`. In markup a tag counts for
// nothing and an entity for one character, counted at its '&': "<b>a&amp;b</b>" is 3 characters,
// 15 wide at advance 0.5 and size 10, but 14 characters when taken as plain text.
MeasureText FixedAdvance(double advance) {
  return [advance](std::string_view text, bool markup, double size) {
    std::size_t characters = 0;
    bool inTag = false, inEntity = false;
    for (const char c : text) {
      // Only the first byte of a UTF-8 character is counted, so a Cyrillic letter of two bytes is
      // one character.
      if (IsUtf8Continuation(c)) continue;
      if (markup && inTag) {
        inTag = c != '>';
      } else if (markup && inEntity) {
        inEntity = c != ';';
      } else if (markup && c == '<') {
        inTag = true;
      } else {
        inEntity = markup && c == '&';
        ++characters;
      }
    }
    return static_cast<double>(characters) * advance * size;
  };
}

// `measure` must give the same width for the same text, markup and size, as later calls are
// answered from the map. Entries are not dropped while a copy of the returned function lives.
MeasureText MeasuredOnce(MeasureText measure) {
  using Key = std::tuple<std::string, bool, double>;
  // Held by pointer so that copies of the returned function share one map, with no lock: they must
  // not be called from several threads at once.
  auto widths = std::make_shared<std::map<Key, double>>();
  return [measure = std::move(measure), widths](std::string_view text, bool markup, double size) {
    // The key owns its text, since the view passed in may not outlive the call.
    Key key{std::string(text), markup, size};
    if (const auto found = widths->find(key); found != widths->end()) return found->second;
    const double width = measure(text, markup, size);
    widths->emplace(std::move(key), width);
    return width;
  };
}

}  // namespace loadgraph::plot
