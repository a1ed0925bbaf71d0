#pragma once

#include <cstddef>
#include <string_view>

namespace loadgraph::report_texts {

// The fixed texts of the report, written once, in UTF-8: the report formats
// turn them into their code page 866 bytes when compiled (Cp866,
// console/cp866.h), and loadgraph-plot recognises a report, read as UTF-8,
// by them. So too the shapes of its value fields, which the formats print
// and the companion reads. Header alone (target loadgraph_report_texts), so
// that the companion takes the texts without the formats.

// The annual table: its title, and its column heading between two double
// rules. Mind the letters: "MEC" of the month, "PMAX MBT" and the "P" before
// "СР." are Latin; "ЯЦ", "СР." and the last "МВТ" are Cyrillic.
inline constexpr char8_t kAnnualTitle[] = u8"ГОДОВОЙ ГРАФИК МАКСИМАЛЬНЫХ И СРЕДНЕМЕСЯЧНЫХ НАГРУЗОК";
inline constexpr char8_t kAnnualHeading[] = u8"│ MECЯЦ │ PMAX MBT │ P СР. МВТ │";

// The daily table: its title; the group heading, a thin rule and two lines
// of column headings between double rules; then the origin row of both
// integral curves, level 0 and energy 0 as fixed text (an energy field
// would show .000). The winter load's "МВТ" is Cyrillic; the other three
// level columns read "MВТ" with a Latin M.
inline constexpr char8_t kDailyTitle[] =
    u8"СУТОЧНЫЙ ГРАФИК  И ИНТЕГРАЛЬНАЯ КРИВАЯ  НАГРУЗКИ  ЭНЕРГООБ\"ЕДИНЕНИЯ";
inline constexpr char8_t kGroupHeading[] =
    u8"│  СУТОЧНЫЙ ГРАФИК НАГРУЗКИ │       ИНТЕГРАЛЬНАЯ КРИВАЯ НАГРУЗКИ        │";
inline constexpr char8_t kColumnHeading1[] =
    u8"│ ЧАС │  Рзима   │   Рлето  │   Рзима  │   Эзима  │   Рлето  │  Элето   │";
inline constexpr char8_t kColumnHeading2[] =
    u8"│     │    МВТ   │    MВТ   │    MВТ   │ ТЫС.МВТ*Ч│    MВТ   │ ТЫС.МВТ*Ч│";
inline constexpr char8_t kOriginRow[] =
    u8"│     │          │          │       0. │    0.000 │       0. │    0.000 │";

// The rules are runs of one character, and the fields are parted by a bar.
inline constexpr char8_t kDoubleRule[] = u8"═";
inline constexpr char8_t kThinRule[] = u8"─";
inline constexpr char8_t kBar[] = u8"│";

// A value field of the tables: at most `width` characters, with exactly
// `decimals` digits after the point.
struct FieldShape {
  int width;
  int decimals;
};
inline constexpr FieldShape kMonthLoadField{8, 0};  // monthly maximum and mean, MW
inline constexpr FieldShape kHourLoadField{9, 0};   // hourly load and curve level, MW
inline constexpr FieldShape kEnergyField{9, 3};     // curve energy, thousand MWh

// A text's UTF-8 bytes as characters, for comparing with text that was
// read: Utf8(kAnnualTitle) is a std::string_view where one is wanted.
template <std::size_t N>
struct Utf8Text {
  char bytes[N] = {};
  constexpr std::string_view View() const { return {bytes, N - 1}; }
  constexpr operator std::string_view() const { return View(); }
};

template <std::size_t N>
consteval Utf8Text<N> Utf8(const char8_t (&text)[N]) {
  Utf8Text<N> chars;
  for (std::size_t i = 0; i < N; ++i) chars.bytes[i] = static_cast<char>(text[i]);
  return chars;
}

}  // namespace loadgraph::report_texts
