#pragma once

// Test helpers: a record sink that keeps every record it is given, the bytes
// a file channel would make of them, and the code page 866 bytes of a UTF-8
// text, converted by the C library so that expectations do not depend on the
// converter the formats are compiled with.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/record_sink.h"
#include "support/iconv_text.h"

namespace loadgraph::testing {

struct CapturedRecord {
  std::string bytes;
  bool advance;

  bool operator==(const CapturedRecord&) const = default;
};

// Shows a record in a failure message: its bytes quoted, then "+" when the
// line advances after it and "~" when it is left open.
inline void PrintTo(const CapturedRecord& record, std::ostream* out) {
  *out << ::testing::PrintToString(record.bytes) << (record.advance ? "+" : "~");
}

struct RecordCapture {
  std::vector<CapturedRecord> records;
  std::string current;  // the record being built
};

inline RecordSink CaptureSink(RecordCapture& capture) {
  return {&capture,
          [](void* target, const char* text, std::size_t length) {
            static_cast<RecordCapture*>(target)->current.append(text, length);
          },
          [](void* target, bool advance) {
            auto* capture = static_cast<RecordCapture*>(target);
            capture->records.push_back({capture->current, advance});
            capture->current.clear();
          }};
}

// What a file channel writes: every record whole, then CR LF, except after
// a record ended without advance.
inline std::string FileBytes(const RecordCapture& capture) {
  std::string bytes;
  for (const CapturedRecord& record : capture.records) {
    bytes += record.bytes;
    if (record.advance) bytes += "\r\n";
  }
  return bytes;
}

inline std::string ToCp866(std::u8string_view utf8) {
  const std::optional<std::string> bytes = IconvText(
      std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()), "UTF-8", "CP866");
  EXPECT_TRUE(bytes) << "no code page 866 form of the text";
  return bytes.value_or("");
}

}  // namespace loadgraph::testing
