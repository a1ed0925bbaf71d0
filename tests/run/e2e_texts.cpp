/*
 * Holds the expected questions as UTF-8 records and turns them into the bytes a screen shows. A
 * record's first character is carriage control, which `OnDevice` replaces by line ends, so menus
 * and questions start with a blank. `Lines` goes the other way, from stored bytes to records.
 */
#include "run/e2e_texts.h"

namespace loadgraph::e2e {
namespace {

// Takes a string because "═" is several bytes in UTF-8.
std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

std::string Blanks(int count) {
  return std::string(static_cast<std::size_t>(count), ' ');
}

// The menu lines between the two sides of the box: 52 columns inside.
std::string MenuLine(const std::string& inside) {
  return "    ║" + inside + "║";
}

}  // namespace

const Records& RegionMenu() {
  // Built at the first call, so namespace-scope constants in the tests can use it during their own
  // initialisation. Widths count characters, not bytes: 14 + 27 + 11 = 52.
  static const Records menu = {
      "    ╔" + Repeat("═", 52) + "╗",
      MenuLine(Blanks(14) + "НАЗОВИТЕ ЭНЕРГООБ\"ЕДИНЕНИЕ:" + Blanks(11)),
      MenuLine(Blanks(10) + Repeat("─", 36) + Blanks(6)),
      MenuLine(Blanks(18) + "1. СЕВЕР" + Blanks(26)),
      MenuLine(Blanks(18) + "2. ЦЕНТР" + Blanks(26)),
      MenuLine(Blanks(18) + "3. ЮГ" + Blanks(29)),
      MenuLine(Blanks(18) + "4. КРАЙНИЙ ЮГ" + Blanks(21)),
      MenuLine(Blanks(52)),
      "    ╚" + Repeat("═", 52) + "╝",
  };
  return menu;
}

const std::string& RegionPrompt() {
  static const std::string prompt = Blanks(9) + "==>";
  return prompt;
}

const Records& LoadQuestion() {
  static const Records question = {
      "",
      "   НАЗОВИТЕ ВЕЛИЧИНУ МАКСИМУМА НАГРУЗКИ ЭНЕРГООБ\"ЕДИНЕНИЯ",
      "    " + Repeat("-", 10) + "  ЕДИНИЦЫ ИЗМЕРЕНИЯ (МВТ)  " + Repeat("-", 17),
      Blanks(14) + "( ДЕЙСТВИТЕЛЬНОЕ ЧИСЛО )",
  };
  return question;
}

const Records& HoursQuestion() {
  static const Records question = {
      "",
      "    НАЗОВИТЕ ЧИСЛО ЧАСОВ ИСПОЛЬЗОВАНИЯ МАКСИМУМА НАГРУЗКИ",
      Blanks(17) + "ЭНЕРГООБ\"ЕДИНЕНИЯ (ЧАС)",
      "    " + Repeat("-", 53),
  };
  return question;
}

// `first` decides only how the first record starts. {"", "   A"} gives CR LF and "  A" with
// `kNothing`, one more CR LF in front with `kNewLine`, and a leading blank with `kWhole`.
std::string OnDevice(const Records& records, Front first) {
  std::string bytes;
  bool firstRecord = true;
  for (const std::string& record : records) {
    // An empty record counts as one blank; `substr(1)` would throw on an empty string.
    const std::string whole = record.empty() ? " " : record;
    if (firstRecord && first == Front::kWhole) {
      bytes += whole;
    } else {
      if (!firstRecord || first == Front::kNewLine) bytes += kCrLf;
      bytes += whole.substr(1);
    }
    firstRecord = false;
  }
  return bytes;
}

Records Lines(const std::string& bytes) {
  Records lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find(kCrLf, start);
    // "a\r\nb" and "a\r\nb\r\n" both give two records; an empty line gives an empty one.
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + kCrLf.size();
  }
  return lines;
}

std::string AcceptedDialogue() {
  // The prompt leaves its line open, so the load question's first record goes on behind "==>" with
  // its blank. The last line stays open as well; callers add its end.
  return OnDevice(RegionMenu(), Front::kNothing) + OnDevice({RegionPrompt()}, Front::kNewLine) +
         OnDevice(LoadQuestion(), Front::kWhole) + OnDevice(HoursQuestion(), Front::kNewLine);
}

std::string NameQuestion() {
  return "File name missing or blank - please enter file name" + kCrLf + "UNIT 1? ";
}

std::string StoppedAt(const std::string& how, const std::string& question) {
  return "loadgraph: " + how + " at the question of " + question + "; no report was written\r\n";
}

std::string EndedAt(const std::string& question) {
  return StoppedAt("the input ended", question);
}

}  // namespace loadgraph::e2e
