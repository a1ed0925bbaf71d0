/*
 * Builds the Russian notes a page shows for a load outside the model's limits. Both public
 * functions start from the text Where makes (place, number, load, unit) and append what is wrong
 * with it. Loads arrive as finished text, so nothing is rounded here.
 */
#include "plot/recover/page_notes.h"

namespace loadgraph::plot {
namespace {

constexpr std::string_view kMegawatts = " МВт";
constexpr std::string_view kAboveMaximum = " — выше годового максимума ";
constexpr std::string_view kExtended = "; коэффициенты модели продолжены за пределы их диапазона";
constexpr std::string_view kBelowZero = " — ниже нуля";

// "максимум месяца 6: 101747 МВт", "летние сутки, час 4: 111856 МВт".
std::string Where(LoadPlace place, std::size_t index, std::string_view load) {
  // The index is printed as given, so callers count from 1: month 6 comes in as 6. A place outside
  // the four cases would leave the note starting with the bare number.
  std::string where;
  switch (place) {
    case LoadPlace::monthlyPeak:
      where = "максимум месяца ";
      break;
    case LoadPlace::monthlyMean:
      where = "средняя нагрузка месяца ";
      break;
    case LoadPlace::winterHour:
      where = "зимние сутки, час ";
      break;
    case LoadPlace::summerHour:
      where = "летние сутки, час ";
      break;
  }
  return where.append(std::to_string(index)).append(": ").append(load).append(kMegawatts);
}

}  // namespace

std::string AboveMaximumNote(LoadPlace place, std::size_t index, std::string_view load,
                             std::string_view maximum, bool extended) {
  std::string note = Where(place, index, load);
  note.append(kAboveMaximum).append(maximum).append(kMegawatts);
  if (extended) note.append(kExtended);
  return note;
}

std::string BelowZeroNote(LoadPlace place, std::size_t index, std::string_view load) {
  return Where(place, index, load).append(kBelowZero);
}

}  // namespace loadgraph::plot
