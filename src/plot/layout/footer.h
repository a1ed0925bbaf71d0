#pragma once

// The footer of a page, which files it: the reports it was drawn from, the
// program and its version, and the date it was drawn. Every page of the
// companions takes it: a layout keeps FooterHeight free at the foot of the
// page, above its margin, and adds the texts with AddFooter.

#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plot/layout/page_items.h"

namespace loadgraph::plot {

struct PageFooter {
  std::string program;  // the program and its version: "loadgraph-plot 1.4.0"
  std::string date;     // UTC, YYYY-MM-DD (DrawingDate)
};

// A footer of neither program nor date is no footer: the page keeps no room
// for it.
inline bool Empty(const PageFooter& footer) {
  return footer.program.empty() && footer.date.empty();
}

// The date a page is drawn on, in UTC as YYYY-MM-DD: that of
// `sourceDateEpoch` (the value of SOURCE_DATE_EPOCH, seconds since
// 1970-01-01 UTC, so that a build or a test draws the same bytes every
// day) when it is given, else that of `now`. None for an epoch that is not
// a whole number of seconds from 0 on, or that no date of four digits
// holds: the caller refuses it.
std::optional<std::string> DrawingDate(const char* sourceDateEpoch, std::time_t now);

// A report as the footer names it: its path as given, standard input as
// kStandardInputName.
inline constexpr const char* kStandardInputName = "стандартный ввод";
std::string FooterFileName(std::string_view path);

// The names of the files on the line of `room`: as many as fit, joined by
// ", ", then "и ещё N" for the rest; the first one always, cut short in
// its middle by the text's room where it alone is too wide.
std::string FooterFiles(std::span<const std::string> files, double room, const PageUnits& units);

// The height the footer takes above the page's bottom margin: none for an
// empty footer.
double FooterHeight(const PageFooter& footer, const PageUnits& units);

// The footer's texts on the line above the page's bottom margin of a page
// `width` by `height`: the files at the left, the program and the date at
// the right.
void AddFooter(const PageFooter& footer, std::span<const std::string> files, double width,
               double height, const PageUnits& units, std::vector<Text>& texts);

}  // namespace loadgraph::plot
