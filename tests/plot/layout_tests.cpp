// The layout of the page: point coordinates that map back to the values
// they stand for, the styles that keep every curve apart, the texts of the
// page, the title block, the keys and the legend.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "console/utf8.h"
#include "plot/layout/keys.h"
#include "plot/layout/layout.h"
#include "plot/layout/page_style.h"
#include "plot/page_values.h"
#include "plot/plot_studies.h"

namespace loadgraph::plot {
namespace {

// Every character as wide as a digit of DejaVu Sans at the page's size.
const MeasureText kMeasure = FixedAdvance(0.64);

// The height of a line of text: DejaVu Sans at kFontSize sets lines of
// about 1.17 times its size.
constexpr double kLineHeight = 1.25 * kFontSize;

PageLayout Layout(std::span<const Study> studies, double width = 1600, double height = 1000,
                  bool fit = false) {
  return LayOutPage(studies, width, height, fit, kMeasure);
}

using test::FindText;
using test::kPageSizes;
using test::PageSize;
using test::ValueAtX;
using test::ValueAtY;

struct Value {
  double x, y;
};
using Runs = std::vector<std::vector<Value>>;

// What a curve must show, in values: a step of each value over its own
// interval, or the line through the points; a missing value ends a run.
Runs Steps(std::span<const Reading> values) {
  Runs runs;
  bool open = false;
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (!values[k]) {
      open = false;
      continue;
    }
    if (!open) runs.emplace_back();
    open = true;
    runs.back().push_back({static_cast<double>(k), *values[k]});
    runs.back().push_back({static_cast<double>(k + 1), *values[k]});
  }
  return runs;
}
Runs Line(std::span<const Reading> xs, std::span<const Reading> ys) {
  Runs runs;
  bool open = false;
  for (std::size_t k = 0; k < xs.size(); ++k) {
    if (!xs[k] || !ys[k]) {
      open = false;
      continue;
    }
    if (!open) runs.emplace_back();
    open = true;
    runs.back().push_back({*xs[k], *ys[k]});
  }
  return runs;
}

Runs Expected(const Study& study, std::size_t panel, int series) {
  switch (panel) {
    case 0:
      return Steps(series == 0 ? study.monthlyPeak : study.monthlyMean);
    case 1:
      return Steps(series == 0 ? study.winterHourly : study.summerHourly);
    default:
      return series == 0 ? Line(study.winterEnergy, study.winterLevel)
                         : Line(study.summerEnergy, study.summerLevel);
  }
}

// Where the markers may stand: the middle of each step, each point of an
// integral curve but its origin (point 0).
std::vector<Value> MarkerPlaces(const Study& study, std::size_t panel, int series) {
  std::vector<Value> places;
  if (panel < 2) {
    for (const auto& run : Expected(study, panel, series)) {
      for (std::size_t i = 0; i + 1 < run.size(); i += 2) {
        places.push_back({(run[i].x + run[i + 1].x) / 2, run[i].y});
      }
    }
    return places;
  }
  const auto& xs = series == 0 ? study.winterEnergy : study.summerEnergy;
  const auto& ys = series == 0 ? study.winterLevel : study.summerLevel;
  for (std::size_t k = 1; k < xs.size(); ++k) {
    if (xs[k] && ys[k]) places.push_back({*xs[k], *ys[k]});
  }
  return places;
}

// Every point of every curve maps back to its value within half a page unit
// (a pixel of a PNG), and the runs break exactly where values are missing.
void ExpectPointsMapBack(const PageLayout& page, std::span<const Study> studies) {
  ASSERT_EQ(page.panels.size(), 3u);
  for (std::size_t p = 0; p < 3; ++p) {
    const Panel& panel = page.panels[p];
    const double halfX = test::HalfUnitX(panel);
    const double halfY = test::HalfUnitY(panel);
    ASSERT_EQ(panel.curves.size(), 2 * studies.size());
    for (const Curve& curve : panel.curves) {
      SCOPED_TRACE(testing::Message()
                   << "panel " << p << " study " << curve.study << " series " << curve.series);
      const Runs expected = Expected(studies[curve.study], p, curve.series);
      ASSERT_EQ(curve.runs.size(), expected.size());
      for (std::size_t r = 0; r < expected.size(); ++r) {
        ASSERT_EQ(curve.runs[r].size(), expected[r].size());
        for (std::size_t i = 0; i < expected[r].size(); ++i) {
          EXPECT_NEAR(ValueAtX(panel, curve.runs[r][i].x), expected[r][i].x, halfX);
          EXPECT_NEAR(ValueAtY(panel, curve.runs[r][i].y), expected[r][i].y, halfY);
        }
      }
      // The markers stand on points of the curve, in order, the first on
      // its first point.
      const std::vector<Value> places = MarkerPlaces(studies[curve.study], p, curve.series);
      EXPECT_EQ(curve.markers.empty(), places.empty());
      std::size_t next = 0;
      for (const Point& marker : curve.markers) {
        const auto on = [&](const Value& v) {
          return std::fabs(ValueAtX(panel, marker.x) - v.x) <= halfX &&
                 std::fabs(ValueAtY(panel, marker.y) - v.y) <= halfY;
        };
        const std::size_t first = next;
        while (next < places.size() && !on(places[next])) ++next;
        ASSERT_LT(next, places.size()) << "a marker off the curve";
        if (&marker == &curve.markers.front()) {
          EXPECT_EQ(next, first);
        }
        ++next;
      }
    }
  }
}

Study GappyStudy() {
  Study study = test::ApartStudy("gaps.txt", 30000);
  study.monthlyPeak[0].reset();    // at the start
  study.monthlyMean[6].reset();    // inside
  study.winterHourly[23].reset();  // the last hour
  study.summerHourly[10].reset();
  study.summerHourly[11].reset();
  study.winterEnergy[12].reset();  // one of a pair
  study.summerLevel[24].reset();
  return study;
}

TEST(LayOutPage, EveryPointMapsBackToItsValue) {
  const std::vector<Study> one = {test::ApartStudy()};
  const std::vector<Study> several = {test::ApartStudy(), GappyStudy(), test::ZeroStudy()};
  struct Size {
    double width, height;
  };
  for (const Size size :
       {Size{1600, 1000}, Size{841.89, 595.28}, Size{640, 400}, Size{900, 1400}}) {
    for (bool fit : {false, true}) {
      for (const auto* studies : {&one, &several}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << " fit " << fit
                                        << " studies " << studies->size());
        ExpectPointsMapBack(Layout(*studies, size.width, size.height, fit), *studies);
      }
    }
  }
}

TEST(LayOutPage, AxesStartAtZeroUnlessFittedAndShareTheDailyMwAxis) {
  const std::vector<Study> studies = {test::ApartStudy()};
  const PageLayout page = Layout(studies, 1600, 1000, false);
  const PageLayout fitted = Layout(studies, 1600, 1000, true);
  for (std::size_t p = 0; p < 3; ++p) {
    EXPECT_EQ(page.panels[p].vertical.min, 0) << p;
    EXPECT_EQ(page.panels[p].horizontal.min, 0) << p;
  }
  EXPECT_EQ(page.panels[0].horizontal.max, 12);
  EXPECT_EQ(page.panels[1].horizontal.max, 24);
  // The annual data lies in 60 000..87 500 MW, the daily in 24 000..83 000.
  EXPECT_LE(fitted.panels[0].vertical.min, 60000);
  EXPECT_GT(fitted.panels[0].vertical.max, 87500);
  EXPECT_GE(fitted.panels[0].vertical.min, 50000);
  EXPECT_GE(fitted.panels[1].vertical.min, 20000);
  EXPECT_GT(fitted.panels[2].horizontal.min, 0);
  for (const PageLayout* layout : {&page, &fitted}) {
    const Panel& daily = layout->panels[1];
    const Panel& integral = layout->panels[2];
    EXPECT_EQ(daily.vertical.ticks, integral.vertical.ticks);
    EXPECT_EQ(daily.plot.top, integral.plot.top);
    EXPECT_EQ(daily.plot.height, integral.plot.height);
    EXPECT_EQ(daily.gridY, integral.gridY);
  }
}

TEST(LayOutPage, AStudyOfZerosGetsARoundSpanFromZero) {
  const std::vector<Study> studies = {test::ZeroStudy()};
  for (bool fit : {false, true}) {
    const PageLayout page = Layout(studies, 1600, 1000, fit);
    for (const Panel& panel : page.panels) {
      EXPECT_EQ(panel.vertical.min, 0);
      EXPECT_EQ(panel.vertical.max, 1);
    }
    EXPECT_EQ(page.panels[2].horizontal.max, 1);
  }
}

bool HasText(const PageLayout& page, const std::string& text) {
  return FindText(page, text) != nullptr;
}

// The page's own texts: proper Russian in Cyrillic letters, the quantity
// symbols Latin with their subscripts in markup; none of the report's
// headings with their Latin look-alike letters.
TEST(LayOutPage, ThePagesOwnTextsAreRussian) {
  const std::vector<Study> studies = {test::ApartStudy("north.txt"), test::ApartStudy("south.txt")};
  const PageLayout page = Layout(studies);
  for (const char* own : {"Годовой график нагрузки", "Суточный график нагрузки",
                          "Интегральная кривая нагрузки", "P, МВт", "месяц", "час", "Э, тыс. МВт·ч",
                          "P<sub>max</sub>", "P<sub>ср</sub>", "зима", "лето"}) {
    const Text* text = FindText(page, own);
    ASSERT_NE(text, nullptr) << own;
    EXPECT_TRUE(text->markup) << own;
  }
  // The integral panel has its key as the daily graph has.
  int seasons = 0;
  for (const Text& t : page.texts) seasons += t.text == "зима" || t.text == "лето";
  EXPECT_EQ(seasons, 4);
  for (const Text& t : page.texts) {
    for (const char* copied : {"МВТ", "MBT", "MECЯЦ", "PMAX", "P СР.", "ТЫС.МВТ*Ч", "Рзима"}) {
      EXPECT_EQ(t.text.find(copied), std::string::npos) << t.text;
    }
    if (!t.markup) continue;
    // Between the tags every word is Latin or Cyrillic, not a mixture.
    std::string plain;
    for (std::size_t at = 0; at < t.text.size(); ++at) {
      if (t.text[at] == '<')
        at = t.text.find('>', at), plain += ' ';
      else
        plain += t.text[at];
    }
    bool latin = false, cyrillic = false;
    for (std::size_t at = 0; at <= plain.size(); ++at) {
      const unsigned char c = at < plain.size() ? plain[at] : ' ';
      if (c == ' ' || c == ',') {
        EXPECT_FALSE(latin && cyrillic) << t.text;
        latin = cyrillic = false;
      }
      latin = latin || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
      cyrillic = cyrillic || c == 0xD0 || c == 0xD1;
    }
  }
  // Everything written lies on the page.
  for (const Text& t : page.texts) {
    EXPECT_GE(t.at.x, 0) << t.text;
    EXPECT_LE(t.at.x, page.width) << t.text;
    EXPECT_GE(t.at.y, 0) << t.text;
    EXPECT_LE(t.at.y, page.height) << t.text;
  }
}

std::vector<Study> Studies(std::size_t count) {
  std::vector<Study> studies;
  for (std::size_t i = 0; i < count; ++i) {
    studies.push_back(test::ApartStudy("r" + std::to_string(i) + ".txt",
                                       20000 + 9000.0 * static_cast<double>(i)));
  }
  return studies;
}

// Up to six studies on a page every curve differs from every other in its
// dash and its marker, which grey keeps (colour it does not); the first
// series, under the second, is the wider and lighter line, so that the
// second shows where the two run together.
TEST(LayOutPage, UpToSixStudiesNoTwoCurvesShareDashAndMarker) {
  for (std::size_t count = 1; count <= 6; ++count) {
    const std::vector<Study> studies = Studies(count);
    const PageLayout page = Layout(studies);
    for (const Panel& panel : page.panels) {
      ASSERT_EQ(panel.curves.size(), 2 * count);
      for (const Curve& a : panel.curves) {
        const CurveStyle& x = page.styles.at(a.style);
        ASSERT_TRUE(x.marker.has_value());
        for (const Curve& b : panel.curves) {
          if (&a == &b) continue;
          const CurveStyle& y = page.styles.at(b.style);
          EXPECT_FALSE(x.dash == y.dash && x.marker == y.marker)
              << count << " studies: " << a.study << "/" << a.series << " and " << b.study << "/"
              << b.series;
        }
      }
    }
    const CurveStyle& first = page.styles[StudyStyleIndex(0, 0)];
    const CurveStyle& second = page.styles[StudyStyleIndex(0, 1)];
    EXPECT_GT(first.width, 2 * second.width);
    const auto lightness = [](Colour c) { return c.red + c.green + c.blue; };
    EXPECT_GT(lightness(first.colour), lightness(second.colour) + 0.5);
  }
  // Twelve studies differ in their markers alone.
  for (int a = 0; a < 12; ++a) {
    for (int b = a + 1; b < 12; ++b) EXPECT_FALSE(StudyMarker(a) == StudyMarker(b)) << a << b;
  }
}

// Every sample of the legend is drawn from the very style record of the
// curves of its study and series, in all three panels; the keys above the
// plots show one study's own styles, or for several studies the lines of
// the two series alone, as every curve of the series has them.
TEST(LayOutPage, EachSampleIsDrawnFromItsCurvesStyle) {
  for (const std::size_t count : {1u, 3u}) {
    SCOPED_TRACE(testing::Message() << count << " studies");
    const std::vector<Study> studies = Studies(count);
    const PageLayout page = Layout(studies);
    const double plotsBottom = page.panels[0].plot.top + page.panels[0].plot.height;
    std::vector<const Sample*> legend, keys;
    for (const Sample& sample : page.samples) {
      ASSERT_LT(sample.style, page.styles.size());
      (sample.from.y > plotsBottom ? legend : keys).push_back(&sample);
    }
    ASSERT_EQ(legend.size(), 2 * count);
    ASSERT_EQ(keys.size(), 6u);  // two in each panel's key
    for (const Panel& panel : page.panels) {
      for (const Curve& curve : panel.curves) {
        const Sample& sample = *legend[2 * static_cast<std::size_t>(curve.study) + curve.series];
        EXPECT_EQ(sample.style, curve.style) << curve.study << "/" << curve.series;
        const Sample& key = *keys[2 * static_cast<std::size_t>(&panel - &page.panels[0]) +
                                  static_cast<std::size_t>(curve.series)];
        if (count == 1) {
          EXPECT_EQ(key.style, curve.style);
        } else {
          const CurveStyle& drawn = page.styles[curve.style];
          const CurveStyle& shown = page.styles[key.style];
          EXPECT_FALSE(shown.marker.has_value());
          EXPECT_EQ(shown.width, drawn.width);
          EXPECT_EQ(shown.dash, drawn.dash);
        }
      }
    }
  }
}

std::vector<std::string> TitleBlock(const PageLayout& page) {
  std::vector<std::string> lines;
  for (const Text& t : page.texts) {
    if (t.role == TextRole::title) {
      EXPECT_FALSE(t.markup) << t.text;
      lines.push_back(t.text);
    }
  }
  return lines;
}

// The title block names every study, by its name or else its file's base
// name; a page of many studies names those that fit in two lines and counts
// the rest. A PDF's Title and an SVG's <title> name them all.
TEST(LayOutPage, TheTitleBlockNamesEveryStudy) {
  std::vector<Study> studies = {test::ApartStudy("reports/c.txt"), test::ApartStudy("/tmp/n.txt"),
                                test::ApartStudy("-")};
  studies[0].name = "Центр · 60000 МВт · 6000 ч";
  const PageLayout page = Layout(studies);
  EXPECT_EQ(TitleBlock(page), std::vector<std::string>{"Центр · 60000 МВт · 6000 ч; n.txt; -"});
  EXPECT_EQ(page.title, "Центр · 60000 МВт · 6000 ч; n.txt; -");
  EXPECT_NE(FindText(page, "Центр · 60000 МВт · 6000 ч"), nullptr);  // the legend's entry
  EXPECT_NE(FindText(page, "n.txt"), nullptr);

  std::vector<Study> many = Studies(kMostStudiesOnAPage);
  std::string all;
  for (std::size_t i = 0; i < many.size(); ++i) {
    many[i].name = "Юг · " + std::to_string(20000 + i) + " МВт · 7000 ч";
    all += (i == 0 ? "" : "; ") + many[i].name;
  }
  const PageLayout full = Layout(many);
  EXPECT_EQ(full.title, all);
  const std::vector<std::string> lines = TitleBlock(full);
  ASSERT_EQ(lines.size(), 2u);
  const std::string joined = lines[0] + "; " + lines[1];
  const std::size_t more = joined.rfind("; и ещё ");
  ASSERT_NE(more, std::string::npos) << joined;
  EXPECT_TRUE(joined.ends_with(" — в легенде")) << joined;
  const std::size_t shown =
      static_cast<std::size_t>(
          std::count(joined.begin(), joined.begin() + static_cast<std::ptrdiff_t>(more), ';')) +
      1;
  EXPECT_EQ(joined.substr(0, more), all.substr(0, more));
  EXPECT_EQ(std::stoul(joined.substr(more + std::string("; и ещё ").size())), many.size() - shown);
  for (const std::string& line : lines) {
    EXPECT_LE(kMeasure(line, false, kFontSize * full.scale), full.width - 60 * full.scale) << line;
  }
}

// A study's name and notes are shown as they are: a name or a label may hold
// what pango markup would read as tags or entities.
TEST(LayOutPage, NamesAndNotesAreNeverMarkup) {
  std::vector<Study> studies = {test::ApartStudy("r<b>&amp;.txt"), test::ApartStudy()};
  studies[1].name = "<b>Центр</b> & Юг &amp;";
  studies[1].pageNotes = {"loads <above> & beyond"};
  const PageLayout page = Layout(studies);
  for (const char* verbatim : {"r<b>&amp;.txt", "<b>Центр</b> & Юг &amp;", "loads <above> & beyond",
                               "r<b>&amp;.txt; <b>Центр</b> & Юг &amp;"}) {
    const Text* text = FindText(page, verbatim);
    ASSERT_NE(text, nullptr) << verbatim;
    EXPECT_FALSE(text->markup) << verbatim;
  }
}

// Each note of a study stands on a line of its own under the study's name
// in the legend; on a page of many studies, whose legend would grow too
// high, the notes follow the name on its line.
TEST(LayOutPage, NotesStandUnderTheStudysName) {
  std::vector<Study> studies = Studies(3);
  studies[0].pageNotes = {"исходные данные не восстановлены"};
  studies[2].pageNotes = {"летние сутки, час 4: 111856 МВт — выше годового максимума 100000 МВт",
                          "летние сутки, час 3: -5 МВт — ниже нуля"};
  const PageLayout page = Layout(studies);
  for (const std::size_t i : {0u, 2u}) {
    const Text* name = FindText(page, PageName(studies[i]));
    ASSERT_NE(name, nullptr);
    for (std::size_t n = 0; n < studies[i].pageNotes.size(); ++n) {
      const Text* note = FindText(page, studies[i].pageNotes[n]);
      ASSERT_NE(note, nullptr);
      EXPECT_EQ(note->role, TextRole::note);
      EXPECT_FALSE(note->markup);
      EXPECT_EQ(note->at.x, name->at.x);
      const double below = note->at.y - name->at.y;
      EXPECT_GE(below, static_cast<double>(n + 1) * kLineHeight);
      EXPECT_LT(below, static_cast<double>(n + 2) * kLineHeight);
      // The whole note has room: it is not cut short.
      EXPECT_GE(note->maxWidth, kMeasure(note->text, false, kFontSize * page.scale));
    }
  }
  std::vector<Study> many = Studies(30);
  for (Study& study : many) study.pageNotes = {"исходные данные не восстановлены"};
  const PageLayout full = Layout(many);
  std::size_t notes = 0;
  for (const Text& note : full.texts) {
    if (note.role != TextRole::note) continue;
    ++notes;
    const Text* name = FindText(full, PageName(many[notes - 1]));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(note.at.y, name->at.y);
    EXPECT_GE(note.at.x, name->at.x + std::min(name->maxWidth, 1.0));
  }
  EXPECT_EQ(notes, many.size());
}

// A note wider than its column goes on under the name on as many lines as
// it needs, broken between words (a word wider than the column between its
// characters), and none of it is cut: on every page size, the lines of each
// note give the note again, each line within its room and on the page.
TEST(LayOutPage, NotesAreWrappedToTheirRoomAndNeverCut) {
  const std::string word(300, 'x');  // wider than most pages' columns
  const std::vector<std::string> notes = {
      "зимние сутки, час 4: 126427 МВт — выше годового максимума 120000 МВт; коэффициенты "
      "модели продолжены за пределы их диапазона",
      "средняя нагрузка месяца 4: " + word + " МВт"};
  std::vector<Study> studies = Studies(1);
  studies[0].pageNotes = notes;
  for (const PageSize size : test::kPageSizes) {
    SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
    const PageLayout page = LayOutPage(studies, size.width, size.height, false, kMeasure);
    std::vector<const Text*> lines;
    for (const Text& t : page.texts) {
      if (t.role == TextRole::note) lines.push_back(&t);
    }
    ASSERT_GE(lines.size(), notes.size());
    std::string shown;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const Text& t = *lines[i];
      EXPECT_LE(kMeasure(t.text, false, kFontSize * page.scale), t.maxWidth) << t.text;
      EXPECT_LE(t.at.x + t.maxWidth, page.width) << t.text;
      EXPECT_LE(t.at.y, page.height);
      if (i > 0) {
        EXPECT_GT(t.at.y, lines[i - 1]->at.y);
        EXPECT_EQ(t.at.x, lines[i - 1]->at.x);
      }
      shown += t.text;
      shown += '\n';
    }
    // Joined again where they were broken: at a blank, or inside the word.
    std::string joined;
    for (const std::string& note : notes) joined += note + '\n';
    std::string rebuilt = shown;
    std::string expected = joined;
    std::erase(rebuilt, '\n');
    std::erase(expected, '\n');
    std::erase(rebuilt, ' ');
    std::erase(expected, ' ');
    EXPECT_EQ(rebuilt, expected);
    if (kMeasure(word, false, kFontSize * page.scale) > lines[0]->maxWidth) {
      EXPECT_EQ(shown.find(word), std::string::npos) << "the long word is broken";
    }
  }
}

// The layout sets its texts by the widths it is given: wider characters
// move the plots away from their tick labels and take the legend fewer
// columns.
TEST(LayOutPage, MeasuresItsTextsWithTheFunctionItIsGiven) {
  std::vector<Study> studies = Studies(4);
  for (Study& study : studies) study.name = "Центр · 60000 МВт · 6000 ч";
  const PageLayout narrow = LayOutPage(studies, 1600, 1000, false, FixedAdvance(0.4));
  const PageLayout wide = LayOutPage(studies, 1600, 1000, false, FixedAdvance(1.2));
  EXPECT_GT(wide.panels[0].plot.left, narrow.panels[0].plot.left + 20);
  const auto rows = [](const PageLayout& page) {
    std::vector<double> ys;
    for (const Text& t : page.texts) {
      if (t.role == TextRole::legend && t.maxWidth > 0) ys.push_back(t.at.y);
    }
    std::sort(ys.begin(), ys.end());
    return std::unique(ys.begin(), ys.end()) - ys.begin();
  };
  EXPECT_EQ(rows(narrow), 1);
  EXPECT_GT(rows(wide), 1);
}

// A study with every field at one end of what the report's fields hold:
// loads of 8 (months) or 9 (hours) characters without decimals, energies of
// 9 with 3 decimals; `negative` picks the end for each position.
Study StudyAtTheEnds(bool (*negative)(std::size_t)) {
  Study study;
  study.path = "ends.txt";
  const auto end = [&](std::size_t k, double low, double high) {
    return Reading(negative(k) ? low : high);
  };
  for (std::size_t m = 0; m < 12; ++m) {
    study.monthlyPeak[m] = end(m, -999999, 9999999);
    study.monthlyMean[m] = end(m + 1, -999999, 9999999);
  }
  for (std::size_t h = 0; h < 24; ++h) {
    study.winterHourly[h] = end(h, -9999999, 99999999);
    study.summerHourly[h] = end(h + 1, -9999999, 99999999);
  }
  for (std::size_t k = 0; k < 25; ++k) {
    study.winterLevel[k] = end(k, -9999999, 99999999);
    study.summerLevel[k] = end(k + 1, -9999999, 99999999);
    study.winterEnergy[k] = end(k, -9999.999, 99999.999);
    study.summerEnergy[k] = end(k + 1, -9999.999, 99999.999);
  }
  return study;
}

bool Finite(Point p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

TEST(LayOutPage, AtTheEndsOfTheFieldsEveryCoordinateIsFinite) {
  const std::vector<Study> studies = {
      StudyAtTheEnds([](std::size_t) { return false; }),
      StudyAtTheEnds([](std::size_t k) { return k % 2 == 0; }),
      StudyAtTheEnds([](std::size_t k) { return k == 5; }),
  };
  for (const Study& study : studies) {
    for (bool fit : {false, true}) {
      const PageLayout page = Layout(std::span(&study, 1), 1600, 1000, fit);
      ExpectPointsMapBack(page, std::span(&study, 1));
      for (const Panel& panel : page.panels) {
        EXPECT_GT(panel.plot.height, 0);
        EXPECT_GT(panel.plot.width, 0);
        for (const Curve& curve : panel.curves) {
          for (const auto& run : curve.runs) {
            for (const Point& p : run) EXPECT_TRUE(Finite(p));
          }
        }
      }
      for (const Text& t : page.texts) {
        EXPECT_TRUE(Finite(t.at)) << t.text;
        EXPECT_TRUE(IsUtf8(t.text)) << t.text;
        EXPECT_FALSE(t.text.empty());
      }
      for (const Sample& sample : page.samples)
        EXPECT_TRUE(Finite(sample.from) && Finite(sample.to));
    }
  }
}

// The longest name a study plausibly has: a path near the system's limit of
// 4096 bytes, of long folder names in Cyrillic.
std::string LongPath(std::size_t study) {
  std::string path;
  while (path.size() < 3800)
    path += "/исследования энергообъединения " + std::to_string(path.size());
  return path + "/вариант " + std::to_string(study) + ".txt";
}

bool SameStyle(int a, int b) {
  return StudyColour(a) == StudyColour(b) && StudyMarker(a) == StudyMarker(b);
}

// The most studies a page takes: each in a style of its own, each plot at
// least half as high as for one study, the title block within two lines,
// and the legend of the studies, with the longest names and a note each,
// in its band between the axis names and the foot of the page, its entries
// apart.
TEST(LayOutPage, AFullPageKeepsHalfThePlotsHeightAndItsLegendInItsBand) {
  const std::size_t most = kMostStudiesOnAPage;
  ASSERT_GE(most, 6u);
  for (std::size_t a = 0; a < most; ++a) {
    for (std::size_t b = a + 1; b < most; ++b) {
      EXPECT_FALSE(SameStyle(static_cast<int>(a), static_cast<int>(b))) << a << " " << b;
    }
  }
  std::vector<Study> studies;
  for (std::size_t i = 0; i < most; ++i) {
    studies.push_back(test::ApartStudy(LongPath(i), 40000 + 500.0 * static_cast<double>(i)));
    // Half the studies named by a long label, the others by their files.
    if (i % 2 == 0) studies.back().name = LongPath(i).substr(0, LongPath(i).find('/', 600));
    studies.back().pageNotes = {"исходные данные не восстановлены"};
  }
  for (const PageSize size : kPageSizes) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    const PageLayout alone = Layout(std::span(studies).first(1), size.width, size.height, false);
    const PageLayout full = Layout(studies, size.width, size.height, false);
    for (std::size_t p = 0; p < 3; ++p) {
      EXPECT_GE(full.panels[p].plot.height, alone.panels[p].plot.height / 2) << "panel " << p;
    }
    const double line = kLineHeight * full.scale;
    double bandTop = 0;
    for (const Text& t : full.texts) {
      if (t.role == TextRole::axisName) bandTop = std::max(bandTop, t.at.y + line);
    }
    EXPECT_LE(TitleBlock(full).size(), 2u);
    std::vector<const Text*> entries, notes;
    for (const Text& t : full.texts) {
      if (t.role == TextRole::legend && t.maxWidth > 0) entries.push_back(&t);
      if (t.role == TextRole::note) notes.push_back(&t);
    }
    ASSERT_EQ(entries.size(), most);
    ASSERT_EQ(notes.size(), most);
    for (std::size_t i = 0; i < most; ++i) {
      const Text& e = *entries[i];
      EXPECT_EQ(e.text, i % 2 == 0 ? studies[i].name : "вариант " + std::to_string(i) + ".txt");
      EXPECT_TRUE(e.middle);
      EXPECT_GE(e.at.y - line / 2, bandTop) << i;
      EXPECT_LE(e.at.y + line / 2, full.height) << i;
      EXPECT_GE(e.at.x, 0) << i;
      // Room for a few characters at least: the ends of the name, cut
      // short in its middle.
      EXPECT_GE(e.maxWidth, 6 * kFontSize * full.scale) << i;
      EXPECT_LE(e.at.x + e.maxWidth, full.width) << i;
      const Text& n = *notes[i];
      EXPECT_GE(n.at.y - line / 2, bandTop) << i;
      EXPECT_LE(n.at.y + line / 2, full.height) << i;
      EXPECT_LE(n.at.x + n.maxWidth, full.width) << i;
      for (std::size_t j = 0; j < i; ++j) {
        for (const Text* a : {&e, &n}) {
          for (const Text* b : {entries[j], notes[j]}) {
            const bool apartAcross =
                a->at.x >= b->at.x + b->maxWidth || b->at.x >= a->at.x + a->maxWidth;
            EXPECT_TRUE(apartAcross || std::fabs(a->at.y - b->at.y) >= line) << j << " and " << i;
          }
        }
      }
    }
    for (const Sample& sample : full.samples) {
      if (sample.from.y < bandTop) continue;  // the keys above the plots
      EXPECT_LE(sample.from.y + line / 2, full.height);
      EXPECT_LE(sample.to.x, full.width);
    }
  }
}

// A name that is not UTF-8 is shown with U+FFFD for its stray bytes, as the
// text library takes only UTF-8.
TEST(LayOutPage, TheLegendShowsANameThatIsNoUtf8WithReplacementCharacters) {
  const std::vector<Study> studies = {test::ApartStudy("\x8F\xA0\xE0.txt"),
                                      test::ApartStudy("юг.txt")};
  const PageLayout page = Layout(studies, 1600, 1000, false);
  EXPECT_TRUE(HasText(page, "\uFFFD\uFFFD\uFFFD.txt"));
  EXPECT_TRUE(HasText(page, "юг.txt"));
  for (const Text& t : page.texts) EXPECT_TRUE(IsUtf8(t.text)) << t.text;
}

}  // namespace
}  // namespace loadgraph::plot
