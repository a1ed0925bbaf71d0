#include "plot/layout/level_areas.h"

#include <algorithm>

#include "plot/layout/areas.h"

namespace loadgraph::plot {
namespace {

// The page's own texts of the key, pango markup.
constexpr const char* kNeedKey = "пиковая потребность";
constexpr const char* kCoverKey = "P<sub>min</sub> ТЭС / K";
constexpr const char* kShaveKey = "срезка пика";
constexpr const char* kChargeKey = "заряд накопителя";
constexpr const char* kShaveLevelKey = "уровень срезки";

// Strips and levels closer than this share of the day's maximum are one.
constexpr double kJoinShare = 1e-9;

// The lines of the levels: dashed, as dark as the thermal line, so that they
// differ from it and from the zones' dotted boundaries; the thermal units'
// level in long dashes, the shaving's in a dash and a dot.
constexpr Dash kCoverDash = {{8, 4, 0, 0}, 2};
constexpr Dash kShaveDash = {{8, 3, 2, 3}, 4};

std::size_t AddLineStyle(PageLayout& page, const Dash& dash) {
  page.styles.push_back({kThermalLine, kThermalWidth, dash, std::nullopt, kThermalLine});
  return page.styles.size() - 1;
}

std::size_t AddFill(PageLayout& page, const char* text, std::vector<LegendKey>& entries) {
  page.fills.push_back(PlacementFill(page.fills.size()));
  entries.push_back({text, true, page.fills.size() - 1, 0});
  return page.fills.size() - 1;
}

// The stretch of each hour's load between two levels of it.
std::vector<plan::Strip> Between(std::span<const double> lower, std::span<const double> upper) {
  std::vector<plan::Strip> strips;
  for (std::size_t hour = 0; hour < lower.size() && hour < upper.size(); ++hour) {
    if (upper[hour] > lower[hour]) {
      strips.push_back({static_cast<int>(hour), lower[hour], upper[hour]});
    }
  }
  return strips;
}

// A level within the plot's axis crosses the plot; one beyond it is left out.
void AddLevel(double level, const PlotFrame& frame, std::size_t style, Panel& panel) {
  if (level < frame.vertical.min || level > frame.vertical.max) return;
  panel.lines.push_back(LevelLine(level, frame, style));
}

void AddArea(std::vector<plan::Strip> strips, const PlotFrame& frame, double tolerance,
             std::size_t fill, Panel& panel) {
  if (!strips.empty()) panel.areas.push_back(StripArea(strips, frame, tolerance, fill));
}

}  // namespace

LevelKeys AddLevelKeys(const PlacedStudy& placed, PageLayout& page,
                       std::vector<LegendKey>& entries) {
  bool need = false;
  bool shave = false;
  for (const StudyDay day : kStudyDays) {
    const PlacedDay& of = placed.Of(day);
    need = need || (of.placed && of.placed->peakNeed);
    shave = shave || of.shaving;
  }
  LevelKeys keys;
  if (need) {
    keys.needFill = AddFill(page, kNeedKey, entries);
    keys.needLine = AddLineStyle(page, kCoverDash);
    entries.push_back({kCoverKey, true, {}, keys.needLine});
  }
  if (shave) {
    keys.shaveFill = AddFill(page, kShaveKey, entries);
    keys.chargeFill = AddFill(page, kChargeKey, entries);
    keys.shaveLine = AddLineStyle(page, kShaveDash);
    entries.push_back({kShaveLevelKey, true, {}, keys.shaveLine});
  }
  return keys;
}

double ChargeLevel(std::span<const double> day, double charge, double ceiling) {
  const auto valley = [day](double level) {
    double sum = 0;
    for (const double load : day) sum += std::max(level - load, 0.0);
    return sum / 1000;
  };
  if (day.empty() || valley(ceiling) <= charge) return ceiling;
  double low = *std::min_element(day.begin(), day.end());
  double high = ceiling;
  for (int step = 0; step < 100 && low < high; ++step) {
    const double middle = low + (high - low) / 2;
    (valley(middle) < charge ? low : high) = middle;
  }
  return high;
}

void AddLevelAreas(const LevelKeys& keys, std::span<const double> day, const PlacedDay& placed,
                   const PlotFrame& frame, Panel& panel) {
  const double maximum = day.empty() ? 0.0 : *std::max_element(day.begin(), day.end());
  const double tolerance = kJoinShare * std::max(1.0, maximum);
  if (keys.needFill && placed.placed && placed.placed->peakNeed) {
    const plan::PeakNeed& need = *placed.placed->peakNeed;
    const std::vector<double> cover(day.size(), need.lower);
    AddArea(Between(cover, placed.placed->residual), frame, tolerance, *keys.needFill, panel);
    AddLevel(need.lower, frame, keys.needLine, panel);
  }
  if (keys.shaveFill && placed.shaving) {
    const plan::Shaving& shaving = *placed.shaving;
    const std::vector<double> level(day.size(), shaving.level);
    AddArea(Between(level, day), frame, tolerance, *keys.shaveFill, panel);
    const std::vector<double> charged(day.size(), ChargeLevel(day, shaving.charge, shaving.level));
    if (!NothingToShave(shaving))
      AddArea(Between(day, charged), frame, tolerance, keys.chargeFill, panel);
    AddLevel(shaving.level, frame, keys.shaveLine, panel);
  }
}

}  // namespace loadgraph::plot
