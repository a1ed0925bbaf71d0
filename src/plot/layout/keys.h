#pragma once

// The titles, the keys and the legend of the page: the texts that name what
// the plots show.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "plot/layout/layout.h"

namespace loadgraph::plot {

// The name of a study as the page shows it, in UTF-8 (a byte that is no part
// of UTF-8 as U+FFFD): Study::name, or while that is empty the base name of
// its file; followed by its recovered inputs where the name does not start
// with them (a label), so that every page states the study's inputs.
std::string PageName(const Study& study);

// The lines of the title block, which names the studies: their names joined
// by "; " on at most kTitleLines lines of `room`; names that do not fit are
// counted at the end of the last line, the legend naming them all.
inline constexpr int kTitleLines = 2;
inline constexpr double kTitleLine = 26;  // in the design page
std::vector<std::string> TitleLines(std::span<const Study> studies, double room,
                                    const PageUnits& units);
void AddTitleBlock(const std::vector<std::string>& lines, double centre, double top, double room,
                   const PageUnits& units, std::vector<Text>& texts);

// A key's entry: the page's own text (pango markup) beside a sample of the
// style.
struct KeyEntry {
  const char* text;
  std::size_t style;
};

// The key of a plot's series at the right of the row whose middle is at `y`.
void AddKey(const Rect& plot, std::span<const KeyEntry> entries, double y, const PageUnits& units,
            PageLayout& page);

// How the legend sets its entries (two samples of the study's styles, its
// name, its notes) in columns of equal width, down each column in turn:
// each note on a line of its own under the name while the legend then takes
// at most kMostStackedLines lines (in the fewest columns that show the notes
// whole, or in more, up to as many as hold the names), else after the name
// on its line.
struct LegendPlan {
  int columns = 1;
  bool notesInline = false;
  int perColumn = 1;  // entries
  int lines = 1;      // of the longest column

  double Height(const PageUnits& units) const;
};
inline constexpr int kMostStackedLines = 6;
LegendPlan PlanLegend(std::span<const Study> studies, double room, const PageUnits& units);
void AddLegend(const LegendPlan& plan, std::span<const Study> studies, double left, double top,
               double room, const PageUnits& units, PageLayout& page);

// An entry of the key of a study's placements under its legend: a sample of
// a fill (the areas of a placement, or of its pumping) or of a line (what is
// left for thermal plants, the zones' boundaries), and its text, pango
// markup when it is the page's own, plain when it holds a plant's name.
struct LegendKey {
  std::string text;
  bool markup = false;
  std::optional<std::size_t> fill;  // in PageLayout::fills; none: a line of `style`
  std::size_t style = 0;            // in PageLayout::styles
};

// The entries are set one after another across `room`, each text cut
// short in its middle where it is wider than a share of the line that
// leaves at least kLeastKeysOnALine entries a line: so the key of
// kMostPlacementsOnAPage placements takes a known number of lines.
inline constexpr int kLeastKeysOnALine = 3;

// The lines the entries take.
int LegendKeyLines(std::span<const LegendKey> keys, double room, const PageUnits& units);
double LegendKeyHeight(int lines, const PageUnits& units);
void AddLegendKeys(std::span<const LegendKey> keys, double left, double top, double room,
                   const PageUnits& units, PageLayout& page);

}  // namespace loadgraph::plot
