#include "plot/cli/plain_name.h"

#include <algorithm>

#include "console/utf8.h"
#include "plot/read/shown_text.h"

namespace loadgraph::plot {
namespace {

struct CodeRange {
  char32_t first, last;
};

// The characters that show nothing: the blanks of every width (Unicode's
// White_Space, less the controls, which are refused before), the
// characters that a text layout ignores (Default_Ignorable_Code_Point: the
// zero-width space and joiners, the byte-order mark, the variation
// selectors, the fillers of Hangul, the tags) and the blank pattern of
// Braille. In ascending order.
constexpr CodeRange kBlanks[] = {
    {0x0020, 0x0020},   {0x00A0, 0x00A0},   {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},
    {0x115F, 0x1160},   {0x1680, 0x1680},   {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x2000, 0x200F},
    {0x2028, 0x202F},   {0x205F, 0x206F},   {0x2800, 0x2800}, {0x3000, 0x3000}, {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool IsBlank(char32_t c) {
  const auto after =
      std::upper_bound(std::begin(kBlanks), std::end(kBlanks), c,
                       [](char32_t code, const CodeRange& range) { return code < range.first; });
  return after != std::begin(kBlanks) && c <= (after - 1)->last;
}

}  // namespace

NameFault PlainNameFault(std::string_view name) {
  if (!IsUtf8(name)) return NameFault::notUtf8;
  bool marked = false;
  bool visible = false;
  for (std::size_t at = 0; at < name.size();) {
    const Utf8Character c = DecodeUtf8(name.data() + at, name.size() - at);
    if (IsControlCharacter(c.code)) return NameFault::control;
    marked = marked || IsDirectionMark(c.code);
    visible = visible || !IsBlank(c.code);
    at += c.length;
  }
  if (marked) return NameFault::directionMark;
  return visible ? NameFault::none : NameFault::blank;
}

}  // namespace loadgraph::plot
