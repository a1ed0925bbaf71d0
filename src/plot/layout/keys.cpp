#include "plot/layout/keys.h"

#include <algorithm>
#include <cmath>

#include "console/utf8.h"

namespace loadgraph::plot {

namespace {

// Distances of the design page.
constexpr double kLegendRow = 26;
constexpr double kLegendColumn = 380;  // the narrowest column of a legend of many studies
constexpr double kSampleLength = 44;
constexpr double kSampleGap = 8;
constexpr double kKeyEntryGap = 26;
constexpr double kNoteGap = 14;     // from a name to the notes after it
constexpr double kNameShare = 0.7;  // of the room of a name with its notes after it

constexpr char kNameSeparator[] = "; ";
constexpr char kInputsSeparator[] = " · ";  // between a label and the inputs
constexpr char kNoteSeparator[] = "; ";

// The end of the title block's last line when names do not fit.
std::string MoreNames(std::size_t count) {
  return "и ещё " + std::to_string(count) + " \u2014 в легенде";
}

double SamplesWidth(const PageUnits& units) {
  return 2 * units(kSampleLength + kSampleGap) + units(kSampleGap);
}

std::string Joined(const std::vector<std::string>& parts, const char* separator) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += separator;
    text += AsUtf8(part);
  }
  return text;
}

// The widest of the texts of a study's entry: its name alone, its name and
// its notes as the legend sets them under it, or its name with its notes
// after it.
enum class EntryText { nameOnly, notesUnder, notesAfter };

double EntryTextWidth(const Study& study, EntryText form, const PageUnits& units) {
  const double name = units.TextWidth(PageName(study));
  if (study.pageNotes.empty() || form == EntryText::nameOnly) return name;
  if (form == EntryText::notesAfter) {
    return name + units(kNoteGap) + units.TextWidth(Joined(study.pageNotes, kNoteSeparator));
  }
  double widest = name;
  for (const std::string& note : study.pageNotes) {
    widest = std::max(widest, units.TextWidth(AsUtf8(note)));
  }
  return widest;
}

// The room of an entry's text in a legend of `columns` across `room`.
double EntryTextRoom(double room, int columns, const PageUnits& units) {
  return room / columns - SamplesWidth(units) - units(kKeyEntryGap);
}

// The longest start of `text` (whole characters, one at least) that the
// line holds.
std::size_t CharactersThatFit(std::string_view text, double room, const PageUnits& units) {
  std::size_t fit = 0;
  for (std::size_t end = 1; end <= text.size(); ++end) {
    if (end < text.size() && IsUtf8Continuation(text[end])) continue;
    if (fit > 0 && units.TextWidth(text.substr(0, end)) > room) break;
    fit = end;
  }
  return fit;
}

// A note set on lines of `room`: broken between words, a word wider than
// the line between its characters, so that none of it is cut.
std::vector<std::string> NoteLines(std::string_view note, double room, const PageUnits& units) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < note.size()) {
    const std::size_t blank = note.find(' ', at);
    const std::size_t end = blank == std::string_view::npos ? note.size() : blank;
    std::string_view word = note.substr(at, end - at);
    at = end + 1;
    const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (units.TextWidth(joined) <= room) {
      line = joined;
      continue;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
    while (units.TextWidth(word) > room) {
      const std::size_t fit = CharactersThatFit(word, room, units);
      lines.emplace_back(word.substr(0, fit));
      word.remove_prefix(fit);
    }
    line = std::string(word);
  }
  if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
  return lines;
}

// The lines of a study's entry: its name's, then, under it, its notes'.
int Lines(const Study& study, bool notesInline, double textRoom, const PageUnits& units) {
  if (notesInline) return 1;
  int lines = 1;
  for (const std::string& note : study.pageNotes) {
    lines += static_cast<int>(NoteLines(AsUtf8(note), textRoom, units).size());
  }
  return lines;
}

// The columns whose width holds the widest entry, at least `least`, at most
// one per study.
int Columns(std::span<const Study> studies, EntryText form, double room, int least,
            const PageUnits& units) {
  double widest = 0;
  for (const Study& study : studies) widest = std::max(widest, EntryTextWidth(study, form, units));
  const double column = SamplesWidth(units) + widest + units(kKeyEntryGap);
  const int fit = static_cast<int>(std::floor(room / column));
  return std::clamp(std::max(fit, least), 1, std::max(1, static_cast<int>(studies.size())));
}

// The entries down each column in turn, as many in each as the columns need.
LegendPlan Plan(std::span<const Study> studies, bool notesInline, int columns, double room,
                const PageUnits& units) {
  const auto count = static_cast<int>(studies.size());
  LegendPlan plan{columns, notesInline, std::max(1, (count + columns - 1) / columns), 1};
  // The columns those take: five entries in four columns take three.
  plan.columns = std::max(1, (count + plan.perColumn - 1) / plan.perColumn);
  const double textRoom = EntryTextRoom(room, plan.columns, units);
  for (int first = 0; first < count; first += plan.perColumn) {
    int lines = 0;
    for (int i = first; i < std::min(count, first + plan.perColumn); ++i) {
      lines += Lines(studies[static_cast<std::size_t>(i)], notesInline, textRoom, units);
    }
    plan.lines = std::max(plan.lines, lines);
  }
  return plan;
}

}  // namespace

std::string PageName(const Study& study) {
  if (!study.name.empty()) {
    std::string name = AsUtf8(study.name);
    const std::string inputs = AsUtf8(study.inputsName);
    if (!inputs.empty() && !name.starts_with(inputs)) name += kInputsSeparator + inputs;
    return name;
  }
  const std::size_t slash = study.path.rfind('/');
  const bool base = slash != std::string::npos && slash + 1 < study.path.size();
  return AsUtf8(base ? study.path.substr(slash + 1) : study.path);
}

std::vector<std::string> TitleLines(std::span<const Study> studies, double room,
                                    const PageUnits& units) {
  std::vector<std::string> lines(1);
  const auto fits = [&](const std::string& text) { return units.TextWidth(text) <= room; };
  for (std::size_t i = 0; i < studies.size();) {
    const std::string name = PageName(studies[i]);
    const std::size_t after = studies.size() - i - 1;
    const bool lastLine = lines.size() == kTitleLines;
    std::string& line = lines.back();
    const std::string joined = line.empty() ? name : line + kNameSeparator + name;
    const std::string count = lastLine && after > 0 ? kNameSeparator + MoreNames(after) : "";
    // A name wider than the page has a line of its own, cut short in its
    // middle, unless names after it would then go uncounted.
    if (fits(joined + count) || (line.empty() && count.empty())) {
      line = joined;
      ++i;
    } else if (!lastLine) {
      lines.emplace_back();
    } else {
      // The names from this one on are counted; the one before checked that
      // the count fits.
      line = line.empty() ? MoreNames(after + 1) : line + kNameSeparator + MoreNames(after + 1);
      break;
    }
  }
  return lines;
}

void AddTitleBlock(const std::vector<std::string>& lines, double centre, double top, double room,
                   const PageUnits& units, std::vector<Text>& texts) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;  // a page of no study
    texts.push_back({lines[i],
                     {centre, top + static_cast<double>(i) * units(kTitleLine)},
                     TextRole::title,
                     Align::centre,
                     false,
                     room});
  }
}

void AddKey(const Rect& plot, std::span<const KeyEntry> entries, double y, const PageUnits& units,
            PageLayout& page) {
  double width = 0;
  for (const KeyEntry& entry : entries) {
    width += units(kSampleLength + kSampleGap + kKeyEntryGap) + units.TextWidth(entry.text, true);
  }
  double x = plot.left + plot.width - width + units(kKeyEntryGap);
  for (const KeyEntry& entry : entries) {
    page.samples.push_back({{x, y}, {x + units(kSampleLength), y}, entry.style});
    x += units(kSampleLength + kSampleGap);
    page.texts.push_back({entry.text, {x, y}, TextRole::legend, Align::start, true, 0, true});
    x += units.TextWidth(entry.text, true) + units(kKeyEntryGap);
  }
}

double LegendPlan::Height(const PageUnits& units) const {
  return lines * units(kLegendRow);
}

LegendPlan PlanLegend(std::span<const Study> studies, double room, const PageUnits& units) {
  // The fewest columns that show the notes whole, or more, up to as many as
  // the names fit in, while the legend keeps within kMostStackedLines.
  const int whole = Columns(studies, EntryText::notesUnder, room, 1, units);
  const int most = std::max(whole, Columns(studies, EntryText::nameOnly, room, 1, units));
  for (int columns = whole; columns <= most; ++columns) {
    LegendPlan stacked = Plan(studies, false, columns, room, units);
    if (stacked.lines <= kMostStackedLines) return stacked;
  }
  // Many studies: one line each, in no fewer columns than kLegendColumn
  // gives, so that the band stays as low as the plots need it.
  const int least = static_cast<int>(std::floor(room / units(kLegendColumn)));
  return Plan(studies, true, Columns(studies, EntryText::notesAfter, room, least, units), room,
              units);
}

void AddLegend(const LegendPlan& plan, std::span<const Study> studies, double left, double top,
               double room, const PageUnits& units, PageLayout& page) {
  const double columnWidth = room / plan.columns;
  double entryTop = top;
  for (std::size_t i = 0; i < studies.size(); ++i) {
    const std::size_t column = i / static_cast<std::size_t>(plan.perColumn);
    if (i % static_cast<std::size_t>(plan.perColumn) == 0) entryTop = top;
    const Study& study = studies[i];
    double x = left + static_cast<double>(column) * columnWidth;
    const double y = entryTop + units(kLegendRow) / 2;
    entryTop += Lines(study, plan.notesInline, EntryTextRoom(room, plan.columns, units), units) *
                units(kLegendRow);
    for (int series : {0, 1}) {
      page.samples.push_back(
          {{x, y}, {x + units(kSampleLength), y}, StudyStyleIndex(static_cast<int>(i), series)});
      x += units(kSampleLength + kSampleGap);
    }
    const double textLeft = x + units(kSampleGap);
    const double textRoom = EntryTextRoom(room, plan.columns, units);
    const std::string name = PageName(study);
    if (!plan.notesInline || study.pageNotes.empty()) {
      page.texts.push_back({name, {textLeft, y}, TextRole::legend, Align::start, true, textRoom});
      double lineY = y;
      for (const std::string& note : study.pageNotes) {
        for (std::string& line : NoteLines(AsUtf8(note), textRoom, units)) {
          lineY += units(kLegendRow);
          // A hair more room than the line, which was measured to fit.
          page.texts.push_back({std::move(line),
                                {textLeft, lineY},
                                TextRole::note,
                                Align::start,
                                true,
                                textRoom + units(0.5),
                                false,
                                Cut::end});
        }
      }
      continue;
    }
    // The notes after the name, which keeps most of the room when the two
    // do not fit.
    const std::string notes = Joined(study.pageNotes, kNoteSeparator);
    const double nameWidth = std::min(
        units.TextWidth(name),
        std::max(textRoom * kNameShare, textRoom - units.TextWidth(notes) - units(kNoteGap)));
    // A hair more than the name's width, so that rounding does not cut it.
    const double nameRoom = nameWidth + units(0.5);
    page.texts.push_back({name, {textLeft, y}, TextRole::legend, Align::start, true, nameRoom});
    const double notesLeft = textLeft + nameWidth + units(kNoteGap);
    page.texts.push_back({notes,
                          {notesLeft, y},
                          TextRole::note,
                          Align::start,
                          true,
                          textLeft + textRoom - notesLeft,
                          false,
                          Cut::end});
  }
}

namespace {

// The room of an entry's text on a line of `room`: what leaves
// kLeastKeysOnALine entries of that width a line, each with its sample and
// the gap after it, less a hair so that rounding does not push the last one
// to the next line.
double KeyTextShare(double room, const PageUnits& units) {
  const double entry = (room + units(kKeyEntryGap) - units(1)) / kLeastKeysOnALine;
  return std::max(entry - units(kSampleLength + kSampleGap + kKeyEntryGap), 0.0);
}

// The room of the text of an entry at `x` on the line, to the line's end.
double KeyTextRoom(double room, double x, const PageUnits& units) {
  return std::max(room - x - units(kSampleLength + kSampleGap), 0.0);
}

double KeyWidth(const LegendKey& key, double room, const PageUnits& units) {
  const double text = std::min(units.TextWidth(key.text, key.markup), KeyTextShare(room, units));
  return units(kSampleLength + kSampleGap) + text + units(kKeyEntryGap);
}

// Where each entry starts: its line, and its left from the line's start.
struct KeyPlace {
  int line = 0;
  double x = 0;
};

std::vector<KeyPlace> PlaceKeys(std::span<const LegendKey> keys, double room,
                                const PageUnits& units) {
  std::vector<KeyPlace> places;
  KeyPlace next;
  for (const LegendKey& key : keys) {
    const double width = KeyWidth(key, room, units);
    if (next.x > 0 && next.x + width - units(kKeyEntryGap) > room) next = {next.line + 1, 0};
    places.push_back(next);
    next.x += width;
  }
  return places;
}

}  // namespace

int LegendKeyLines(std::span<const LegendKey> keys, double room, const PageUnits& units) {
  const std::vector<KeyPlace> places = PlaceKeys(keys, room, units);
  return places.empty() ? 0 : places.back().line + 1;
}

double LegendKeyHeight(int lines, const PageUnits& units) {
  return lines * units(kLegendRow);
}

void AddLegendKeys(std::span<const LegendKey> keys, double left, double top, double room,
                   const PageUnits& units, PageLayout& page) {
  const std::vector<KeyPlace> places = PlaceKeys(keys, room, units);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const LegendKey& key = keys[i];
    const double x = left + places[i].x;
    const double y = top + (places[i].line + 0.5) * units(kLegendRow);
    if (key.fill) {
      const double h = units(kSwatchHeight);
      page.swatches.push_back({{x, y - h / 2, units(kSampleLength), h}, *key.fill});
    } else {
      page.samples.push_back({{x, y}, {x + units(kSampleLength), y}, key.style});
    }
    const double textLeft = x + units(kSampleLength + kSampleGap);
    page.texts.push_back(
        {key.text,
         {textLeft, y},
         TextRole::legend,
         Align::start,
         true,
         std::min(KeyTextShare(room, units), KeyTextRoom(room, places[i].x, units)),
         key.markup});
  }
}

}  // namespace loadgraph::plot
