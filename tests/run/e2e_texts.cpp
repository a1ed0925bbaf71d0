#include "run/e2e_texts.h"

#include <cstdio>

namespace loadgraph::e2e {
namespace {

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

std::string Right(const std::string& text, std::size_t width) {
  return std::string(width - text.size(), ' ') + text;
}

// Latin letters that stand where Cyrillic ones look alike: the annual
// heading's "MECЯЦ", "PMAX MBT" and the "P" before "СР.", and the "M" of the
// summer and level columns' "MВТ", are Latin; they are spelled out here so
// that no look-alike can slip in unnoticed.
const std::string kLatinMEC = "\x4D\x45\x43";
const std::string kLatinPmaxMbt = "\x50\x4D\x41\x58\x20\x4D\x42\x54";
const std::string kLatinP = "\x50";
const std::string kLatinM = "\x4D";

}  // namespace

const Records& RegionMenu() {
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

Records Report(const std::vector<MonthRow>& months, const std::vector<HourRow>& hours) {
  const std::string annualRule = Blanks(20) + Repeat("═", 32);
  const std::string dailyRule = "  " + Repeat("═", 73);
  Records report = {
      "",
      "",
      "",
      Blanks(8) + "ГОДОВОЙ ГРАФИК МАКСИМАЛЬНЫХ И СРЕДНЕМЕСЯЧНЫХ НАГРУЗОК",
      "",
      annualRule,
      Blanks(20) + "│ " + kLatinMEC + "ЯЦ │ " + kLatinPmaxMbt + " │ " + kLatinP + " СР. МВТ │",
      annualRule};
  int month = 0;
  for (const MonthRow& row : months) {
    ++month;
    report.push_back(Blanks(20) + "│  " + Right(std::to_string(month), 2) + "   │ " + row.peak +
                     " │ " + row.mean + "  │");
  }
  report.push_back(annualRule);
  const std::string levelUnit = "    " + kLatinM + "ВТ   ";
  const Records heading = {
      "",
      "",
      Blanks(6) + "СУТОЧНЫЙ ГРАФИК  И ИНТЕГРАЛЬНАЯ КРИВАЯ  НАГРУЗКИ  ЭНЕРГООБ\"ЕДИНЕНИЯ",
      "",
      dailyRule,
      "  │  СУТОЧНЫЙ ГРАФИК НАГРУЗКИ │" + Blanks(7) + "ИНТЕГРАЛЬНАЯ КРИВАЯ НАГРУЗКИ" + Blanks(8) +
          "│",
      "  " + Repeat("─", 73),
      "  │ ЧАС │  Рзима   │   Рлето  │   Рзима  │   Эзима  │   Рлето  │  Элето   │",
      "  │     │    МВТ   │" + levelUnit + "│" + levelUnit + "│ ТЫС.МВТ*Ч│" + levelUnit +
          "│ ТЫС.МВТ*Ч│",
      dailyRule,
      "  │     │          │          │       0. │    0.000 │       0. │    0.000 │",
  };
  report.insert(report.end(), heading.begin(), heading.end());
  int hour = 0;
  for (const HourRow& row : hours) {
    ++hour;
    report.push_back("  │" + Right(std::to_string(hour), 3) + "  │" + row.winter + " │" +
                     row.summer + " │" + row.winterLevel + " │" + row.winterEnergy + " │" +
                     row.summerLevel + " │" + row.summerEnergy + " │");
  }
  report.push_back(dailyRule);
  return report;
}

Records ZeroReport() {
  // A zero load with no decimals shows the digit and the point; a zero energy
  // with three decimals shows no digit in front of the point.
  const MonthRow month{"      0.", "      0."};
  const HourRow hour{"       0.", "       0.", "       0.", "     .000", "       0.", "     .000"};
  return Report(std::vector<MonthRow>(12, month), std::vector<HourRow>(24, hour));
}

std::string OnDevice(const Records& records, Front first) {
  std::string bytes;
  bool firstRecord = true;
  for (const std::string& record : records) {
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

std::string InFile(const Records& records) {
  std::string bytes;
  for (const std::string& record : records) bytes += record + kCrLf;
  return bytes;
}

Records Lines(const std::string& bytes) {
  Records lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find(kCrLf, start);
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
  return OnDevice(RegionMenu(), Front::kNothing) + OnDevice({RegionPrompt()}, Front::kNewLine) +
         OnDevice(LoadQuestion(), Front::kWhole) + OnDevice(HoursQuestion(), Front::kNewLine);
}

std::string NameQuestion() {
  return "File name missing or blank - please enter file name" + kCrLf + "UNIT 1? ";
}

}  // namespace loadgraph::e2e
