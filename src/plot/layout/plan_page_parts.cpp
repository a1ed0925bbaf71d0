/*
 * Gives a plan's pages their common frame and shared texts. StartPlanPage fixes the scale first,
 * as the title's wrapping, the plan's line and the top left for the plots are all measured in it.
 * Warnings are joined into one text and wrapped by WrappedLines; a caller counts the lines,
 * reserves LinesHeight for them and sets them once it knows where they start. The functions keep
 * no state: they return values or append to the page or texts passed in.
 */
#include "plot/layout/plan_page_parts.h"

#include <algorithm>

#include "console/utf8.h"
#include "plan/year_warnings.h"
#include "plot/layout/keys.h"
#include "plot/layout/page_parts.h"
#include "plot/layout/plan_pages.h"

namespace loadgraph::plot {

std::string PlanLine(std::string_view planName, int year) {
  return "План: " + std::string(planName) + " · " + std::to_string(year) + " год";
}

namespace plan_parts {

using namespace page_parts;

PlanPageStart StartPlanPage(const PlannedStudy& study, std::string_view planName, double width,
                            double height, const MeasureText& measure) {
  // The smaller ratio sets the scale, so the design page fits both ways: at twice the design width
  // but the design height it stays 1.
  PlanPageStart start{{}, {std::min(width / kDesignWidth, height / kDesignHeight), measure}};
  const PageUnits& u = start.units;
  const std::span<const Study> studies(&study.study, 1);
  start.page = StartPage(studies, width, height, u);
  start.room = width - 2 * u(kMargin);
  const std::vector<std::string> title = TitleLines(studies, start.room, u);
  AddTitleBlock(title, width / 2, u(kMargin), start.room, u, start.page.texts);
  // The title may wrap, so the plan's line starts under as many rows as TitleLines gave.
  const double planTop = u(kMargin) + static_cast<double>(title.size()) * u(kTitleLine);
  // The file's name is the caller's text, set as it is, cut in its middle
  // when the line is too narrow for it.
  start.page.texts.push_back({PlanLine(planName, study.year.calendar.year),
                              {width / 2, planTop},
                              TextRole::heading,
                              Align::centre,
                              false,
                              start.room,
                              false,
                              Cut::middle});
  start.top = planTop + u(kTitleLine + kTitleGap);
  return start;
}

namespace {

// The longest front of the word, at least one character, that fits.
std::size_t FittingPrefix(std::string_view word, double room, const PageUnits& units) {
  std::size_t fits = 0;
  for (std::size_t at = 0; at < word.size();) {
    // A length of 0 counts as one byte, so the loop moves on through bytes that start no valid
    // sequence.
    const std::size_t length = std::max<std::size_t>(Utf8SequenceLength(word, at), 1);
    // The first character is taken unmeasured. WrappedLines relies on this: each pass of its loop
    // shortens the word, even where the room is narrower than one character.
    if (fits > 0 && units.TextWidth(word.substr(0, at + length)) > room) break;
    at += length;
    fits = at;
  }
  return fits;
}

}  // namespace

Axis DurationAxis(int hours, double plotWidth, const PageUnits& units) {
  Axis axis = LegibleAxis(0, hours, kVerticalIntervals, true, plotWidth, true, units);
  // The axis ends at the year's last hour, not at a round number, and a tick past it would lie
  // outside the plot: for 8760 hours a tick at 9000 is dropped.
  axis.max = hours;
  std::erase_if(axis.ticks, [hours](double tick) { return tick > hours; });
  return axis;
}

std::vector<std::string> WrappedLines(std::string_view text, double room, const PageUnits& units) {
  std::vector<std::string> lines;
  std::string line;
  const auto flush = [&] {
    if (!line.empty()) lines.push_back(std::move(line));
    // A moved-from string has no specified content, so it is cleared before it is filled again.
    line.clear();
  };
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t space = std::min(text.find(' ', at), text.size());
    std::string_view word = text.substr(at, space - at);
    at = space + 1;
    // Runs of spaces and spaces at the ends give empty words; skipping them leaves one space
    // between words.
    if (word.empty()) continue;
    const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (units.TextWidth(joined) <= room) {
      line = joined;
      continue;
    }
    flush();
    // Only a word wider than a whole line is split. Its last piece becomes the current line, so
    // the next word may still join it.
    while (units.TextWidth(word) > room) {
      const std::size_t fits = FittingPrefix(word, room, units);
      lines.emplace_back(word.substr(0, fits));
      word.remove_prefix(fits);
    }
    line = std::string(word);
  }
  flush();
  return lines;
}

std::vector<std::string> WarningLines(const plan::StudyYear& year, double room,
                                      const PageUnits& units) {
  std::string text;
  for (const plan::YearWarning& warning : year.warnings) {
    // The separator's own spaces are places to break, so a line may end or begin with its dot.
    // Without warnings the text is empty, no lines come back and LinesHeight is 0.
    if (!text.empty()) text += kWarningSeparator;
    text += plan::WarningText(warning);
  }
  return WrappedLines(text, room, units);
}

double LinesHeight(std::size_t lines, const PageUnits& units) {
  return static_cast<double>(lines) * units(kTextLine);
}

void AddTextLines(std::span<const std::string> lines, TextRole role, double left, double top,
                  const PageUnits& units, PageLayout& page) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The y is the middle of the row: the third line (i = 2) stands 2.5 rows under `top`.
    page.texts.push_back({lines[i],
                          {left, top + (static_cast<double>(i) + 0.5) * units(kTextLine)},
                          role,
                          Align::start,
                          true});
  }
}

void AddWarningLines(std::span<const std::string> lines, double left, double top,
                     const PageUnits& units, PageLayout& page) {
  AddTextLines(lines, TextRole::note, left, top, units, page);
}

void AddMonthNames(const Rect& plot, std::span<const double> boundaries, const PageUnits& units,
                   std::vector<Text>& texts) {
  const double top = plot.top + plot.height + units(kTickGap);
  // A name needs the boundaries on both sides, so 13 of them give 12 names, and an empty span
  // gives none.
  for (std::size_t m = 0; m + 1 < boundaries.size() && m < kMonthNames.size(); ++m) {
    texts.push_back({kMonthNames[m],
                     {(boundaries[m] + boundaries[m + 1]) / 2, top},
                     TextRole::tick,
                     Align::centre,
                     false,
                     0,
                     true});
  }
}

}  // namespace plan_parts
}  // namespace loadgraph::plot
