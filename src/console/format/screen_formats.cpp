/*
 * Builds the fixed texts of the console dialogue as formats that hold no value fields. Each text
 * is turned into its code page 866 bytes by Cp866, placed in an element list with End() between
 * records, and wrapped in a constexpr FieldFormat. Static assertions check the text lengths and
 * the form of each format during compilation, and Planned then makes the constants that the rest
 * of the program sees. A changed text therefore has to keep its asserted length, or the assertion
 * has to change with it.
 */
#include "console/format/screen_formats.h"

#include "console/cp866.h"
#include "console/format/format_plan.h"

namespace loadgraph {
namespace {

using namespace elements;

// Region menu: nine records of 58 characters, a box round the four regions.
constexpr auto kMenuTop = Cp866(u8"    ╔════════════════════════════════════════════════════╗");
// The escaped quote is two characters in the source but one in the text, so the right border looks
// one column too far here: 14 blanks, 27 characters of title and 11 blanks fill the 52 columns
// inside the box.
constexpr auto kMenuTitle = Cp866(u8"    ║              НАЗОВИТЕ ЭНЕРГООБ\"ЕДИНЕНИЕ:           ║");
constexpr auto kMenuRule = Cp866(u8"    ║          ────────────────────────────────────      ║");
// The number is part of the text, not a value filled in, so renumbering the regions here changes
// only what is shown.
constexpr auto kMenuNorth = Cp866(u8"    ║                  1. СЕВЕР                          ║");
constexpr auto kMenuCentre = Cp866(u8"    ║                  2. ЦЕНТР                          ║");
constexpr auto kMenuSouth = Cp866(u8"    ║                  3. ЮГ                             ║");
constexpr auto kMenuFarSouth =
    Cp866(u8"    ║                  4. КРАЙНИЙ ЮГ                     ║");
constexpr auto kMenuEmpty = Cp866(u8"    ║                                                    ║");
constexpr auto kMenuBottom = Cp866(u8"    ╚════════════════════════════════════════════════════╝");

// clang-format off
constexpr FormatElement kRegionMenu[] = {
    L(kMenuTop.View()),      End(),
    L(kMenuTitle.View()),    End(),
    L(kMenuRule.View()),     End(),
    L(kMenuNorth.View()),    End(),
    L(kMenuCentre.View()),   End(),
    L(kMenuSouth.View()),    End(),
    L(kMenuFarSouth.View()), End(),
    L(kMenuEmpty.View()),    End(),
    L(kMenuBottom.View()),
};
// clang-format on

// Region prompt: one record of 12 characters, left open.
constexpr auto kPrompt = Cp866(u8"         ==>");
// The mark acts on how the record ends, not on its text: its end reaches the sink with advance
// false.
constexpr FormatElement kRegionPrompt[] = {L(kPrompt.View()), NoAdvance()};

// Load question: an empty record, then the question (57 characters); the
// units line (58) and the kind of number (38) are statements of their own.
constexpr auto kLoadQuestion =
    Cp866(u8"   НАЗОВИТЕ ВЕЛИЧИНУ МАКСИМУМА НАГРУЗКИ ЭНЕРГООБ\"ЕДИНЕНИЯ");
constexpr auto kLoadUnits = Cp866(u8"    ----------  ЕДИНИЦЫ ИЗМЕРЕНИЯ (МВТ)  -----------------");
constexpr auto kLoadKind = Cp866(u8"              ( ДЕЙСТВИТЕЛЬНОЕ ЧИСЛО )");
// End() with nothing before it gives the empty record. The last record needs none, as the end of
// the statement closes it; one more would add an empty line.
constexpr FormatElement kLoadQuestionElements[] = {End(), L(kLoadQuestion.View())};
constexpr FormatElement kLoadUnitsElements[] = {L(kLoadUnits.View())};
constexpr FormatElement kLoadKindElements[] = {L(kLoadKind.View())};

// Hours question: an empty record, the question (57), its unit (40) and a
// rule of hyphens (57).
constexpr auto kHoursQuestion =
    Cp866(u8"    НАЗОВИТЕ ЧИСЛО ЧАСОВ ИСПОЛЬЗОВАНИЯ МАКСИМУМА НАГРУЗКИ");
constexpr auto kHoursUnit = Cp866(u8"                 ЭНЕРГООБ\"ЕДИНЕНИЯ (ЧАС)");
constexpr auto kHoursRule = Cp866(u8"    -----------------------------------------------------");
// Three End() marks part four records: the empty one, the question, its unit and the rule.
constexpr FormatElement kHoursQuestionElements[] = {
    End(), L(kHoursQuestion.View()), End(), L(kHoursUnit.View()), End(), L(kHoursRule.View()),
};

// Every text has the width of its record on the screen.
static_assert(kMenuTop.length == 58 && kMenuTitle.length == 58 && kMenuRule.length == 58);
static_assert(kMenuNorth.length == 58 && kMenuCentre.length == 58 && kMenuSouth.length == 58);
static_assert(kMenuFarSouth.length == 58 && kMenuEmpty.length == 58 && kMenuBottom.length == 58);
// Nine blanks and the three characters of the arrow. Lengths count converted characters without
// the terminator, so a box character counts once, though it takes three bytes in UTF-8.
static_assert(kPrompt.length == 12);
static_assert(kLoadQuestion.length == 57 && kLoadUnits.length == 58 && kLoadKind.length == 38);
static_assert(kHoursQuestion.length == 57 && kHoursUnit.length == 40 && kHoursRule.length == 57);

// These must be constexpr, being both tested by static_assert and passed to Planned as template
// arguments.
constexpr FieldFormat kRegionMenuFormat{kRegionMenu};
constexpr FieldFormat kRegionPromptFormat{kRegionPrompt};
constexpr FieldFormat kLoadQuestionFormat{kLoadQuestionElements};
constexpr FieldFormat kLoadUnitsFormat{kLoadUnitsElements};
constexpr FieldFormat kLoadKindFormat{kLoadKindElements};
constexpr FieldFormat kHoursQuestionFormat{kHoursQuestionElements};
static_assert(IsWellFormed(kRegionMenuFormat) && IsWellFormed(kRegionPromptFormat));
static_assert(IsWellFormed(kLoadQuestionFormat) && IsWellFormed(kLoadUnitsFormat));
static_assert(IsWellFormed(kLoadKindFormat) && IsWellFormed(kHoursQuestionFormat));

}  // namespace

// A const at namespace scope is local to its file by default; the extern declarations in the
// included header give these external linkage.
const FieldFormat RegionMenuFormat = Planned<kRegionMenuFormat>();
const FieldFormat RegionPromptFormat = Planned<kRegionPromptFormat>();
const FieldFormat LoadQuestionFormat = Planned<kLoadQuestionFormat>();
const FieldFormat LoadUnitsFormat = Planned<kLoadUnitsFormat>();
const FieldFormat LoadKindFormat = Planned<kLoadKindFormat>();
const FieldFormat HoursQuestionFormat = Planned<kHoursQuestionFormat>();

}  // namespace loadgraph
