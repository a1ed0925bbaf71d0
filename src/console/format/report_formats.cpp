#include "console/format/report_formats.h"

#include "console/cp866.h"
#include "console/format/format_plan.h"
#include "console/format/report_texts.h"

namespace loadgraph {
namespace {

using namespace elements;
namespace texts = report_texts;

// A value field of one of the report's shapes, which the companion reads
// the report by.
constexpr FormatElement Field(texts::FieldShape shape) {
  return Fixed(shape.width, shape.decimals);
}

// ---- Annual table: 21 records -------------------------------------------
//
// Three empty lines, the title behind 8 blanks, an empty line, then the
// table 20 blanks in: rule, column heading, rule, the twelve months, rule.
// Columns of a month row: 21 │, 24-25 month, 29 │, 31-38 maximum load,
// 40 │, 42-49 average load, 52 │.

constexpr auto kAnnualTitle = Cp866(texts::kAnnualTitle);
constexpr auto kAnnualHeading = Cp866(texts::kAnnualHeading);
constexpr auto kDoubleBar = Cp866(texts::kDoubleRule);
constexpr auto kMonthLeft = Cp866(u8"│  ");
constexpr auto kMonthRight = Cp866(u8"   │ ");
constexpr auto kPeakRight = Cp866(u8" │ ");
constexpr auto kMeanRight = Cp866(u8"  │");
static_assert(kAnnualTitle.length == 53 && kAnnualHeading.length == 32);

// clang-format off
constexpr FormatElement kAnnualTable[] = {
    End(), End(), End(),
    Skip(8), L(kAnnualTitle.View()), End(),
    End(),
    Skip(20), Group(32), L(kDoubleBar.View()), GroupEnd(), End(),
    Skip(20), L(kAnnualHeading.View()), End(),
    Skip(20), Group(32), L(kDoubleBar.View()), GroupEnd(),
    Group(12),
      End(),
      Skip(20), L(kMonthLeft.View()), Int(2),                          // month
                L(kMonthRight.View()), Field(texts::kMonthLoadField),  // maximum load, MW
                L(kPeakRight.View()), Field(texts::kMonthLoadField),   // average load, MW
                L(kMeanRight.View()),
    GroupEnd(),
    End(),
    Skip(20), Group(32), L(kDoubleBar.View()), GroupEnd(),
};
// clang-format on

// ---- Daily table: 11 heading records, 24 rows, the closing rule ----------
//
// Two empty lines, the title behind 6 blanks, an empty line, then 2 blanks
// in: rule, group heading, thin rule, two lines of column headings, rule,
// the origin row of both integral curves. Every line of the table proper is 75 characters:
// 3 │, 4-6 hour, 9 │, 10-18 winter load, 20 │, 21-29 summer load, 31 │,
// 32-40 winter level, 42 │, 43-51 winter energy, 53 │, 54-62 summer level,
// 64 │, 65-73 summer energy, 75 │.

constexpr auto kDailyTitle = Cp866(texts::kDailyTitle);
constexpr auto kGroupHeading = Cp866(texts::kGroupHeading);
constexpr auto kColumnHeading1 = Cp866(texts::kColumnHeading1);
constexpr auto kColumnHeading2 = Cp866(texts::kColumnHeading2);
constexpr auto kOriginRow = Cp866(texts::kOriginRow);
constexpr auto kSingleBar = Cp866(texts::kThinRule);
constexpr auto kBar = Cp866(texts::kBar);
constexpr auto kHourRight = Cp866(u8"  │");
constexpr auto kFieldRight = Cp866(u8" │");
static_assert(kDailyTitle.length + 6 == 73 && kGroupHeading.length == 73);
static_assert(kColumnHeading1.length == 73 && kColumnHeading2.length == 73);
static_assert(kOriginRow.length == 73);

// clang-format off
constexpr FormatElement kDailyHeading[] = {
    End(), End(),
    Skip(6), L(kDailyTitle.View()), End(),
    End(),
    Skip(2), Group(73), L(kDoubleBar.View()), GroupEnd(), End(),
    Skip(2), L(kGroupHeading.View()), End(),
    Skip(2), Group(73), L(kSingleBar.View()), GroupEnd(), End(),
    Skip(2), L(kColumnHeading1.View()), End(),
    Skip(2), L(kColumnHeading2.View()), End(),
    Skip(2), Group(73), L(kDoubleBar.View()), GroupEnd(), End(),
    Skip(2), L(kOriginRow.View()),
};

constexpr FormatElement kDailyRow[] = {
    Skip(2), L(kBar.View()),
    Int(3),                       L(kHourRight.View()),   // hour k
    Field(texts::kHourLoadField), L(kFieldRight.View()),  // winter load of hour k, MW
    Field(texts::kHourLoadField), L(kFieldRight.View()),  // summer load of hour k, MW
    Field(texts::kHourLoadField), L(kFieldRight.View()),  // k-th winter level, MW
    Field(texts::kEnergyField),   L(kFieldRight.View()),  // winter energy up to it, thousand MWh
    Field(texts::kHourLoadField), L(kFieldRight.View()),  // k-th summer level, MW
    Field(texts::kEnergyField),   L(kFieldRight.View()),  // summer energy up to it, thousand MWh
};

constexpr FormatElement kDailyClosing[] = {
    Skip(2), Group(73), L(kDoubleBar.View()), GroupEnd(),
};
// clang-format on

constexpr FieldFormat kAnnualTableFormat{kAnnualTable};
constexpr FieldFormat kDailyHeadingFormat{kDailyHeading};
// A row written with more values than seven would go on in a new row.
constexpr FieldFormat kDailyRowFormat{kDailyRow, 0};
constexpr FieldFormat kDailyClosingFormat{kDailyClosing};
static_assert(IsWellFormed(kAnnualTableFormat) && IsWellFormed(kDailyHeadingFormat));
static_assert(IsWellFormed(kDailyRowFormat) && IsWellFormed(kDailyClosingFormat));

}  // namespace

const FieldFormat AnnualTableFormat = Planned<kAnnualTableFormat>();
const FieldFormat DailyHeadingFormat = Planned<kDailyHeadingFormat>();
const FieldFormat DailyRowFormat = Planned<kDailyRowFormat>();
const FieldFormat DailyClosingFormat = Planned<kDailyClosingFormat>();

}  // namespace loadgraph
