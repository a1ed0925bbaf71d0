/*
 * Converts a whole text in one iconv call, through a buffer sized for the worst case, and trims
 * the result to what was written.
 */
#include "support/iconv_text.h"

#include <iconv.h>

namespace loadgraph::testing {

std::optional<std::string> IconvText(std::string_view bytes, const char* from, const char* to) {
  iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string in(bytes);
  // No character of these sets takes more than four bytes in another.
  std::string out(4 * in.size(), '\0');
  char* inNext = in.data();
  std::size_t inLeft = in.size();
  char* outNext = out.data();
  std::size_t outLeft = out.size();
  // iconv advances the pointers and lowers the counts, so outLeft ends as the unused tail of out.
  const std::size_t done = iconv(converter, &inNext, &inLeft, &outNext, &outLeft);
  iconv_close(converter);
  if (done == static_cast<std::size_t>(-1)) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace loadgraph::testing
