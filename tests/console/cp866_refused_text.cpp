// Compiled, never run: a format text that is not UTF-8 must stop the
// compilation at the call the code page names for it. LOADGRAPH_TEXT picks
// the text; the first compiles.
#include "console/cp866.h"

#if LOADGRAPH_TEXT == 0
constexpr auto kText = loadgraph::Cp866(u8"Ж│A");  // well-formed
#elif LOADGRAPH_TEXT == 1
constexpr auto kText = loadgraph::Cp866(u8"\xC1\x81");  // "A" in two bytes
#elif LOADGRAPH_TEXT == 2
constexpr auto kText = loadgraph::Cp866(u8"\xE0\x81\x81");  // "A" in three bytes
#elif LOADGRAPH_TEXT == 3
constexpr auto kText = loadgraph::Cp866(u8"\xD0\x41");  // a letter for a continuation byte
#elif LOADGRAPH_TEXT == 4
constexpr auto kText = loadgraph::Cp866(u8"A\xD0");  // cut short at the end
#endif

int main() {
  return kText.length == 0;
}
