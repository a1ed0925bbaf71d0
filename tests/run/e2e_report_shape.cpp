/*
 * Compares a report with a template that `Report` builds with `#` in each value column. Both are
 * cut into lines, and each template line is converted to code page 866 first, so positions match
 * byte for byte. Fixed text must be equal; a run of `#` collects the report's characters, which
 * are then judged as one field. The first line that differs ends the check and is shown with the
 * expected form.
 */
#include "run/e2e_report_shape.h"

#include "run/e2e_harness.h"
#include "run/e2e_texts.h"

namespace loadgraph::e2e {
namespace {

constexpr char kAnyValue = '#';

// Characters a rendered load or energy field may hold.
bool FieldCharacter(char c) {
  return c == ' ' || c == '.' || c == '-' || c == '*' || (c >= '0' && c <= '9');
}

// A field right-aligned: blanks only in front, a point in it, no blank after
// the first other character.
bool WellFormedField(const std::string& field) {
  // "  12.5" and "****" pass; "12", "1 2.5" and an all-blank field fail.
  const std::size_t start = field.find_first_not_of(' ');
  if (start == std::string::npos) return false;
  const std::string shown = field.substr(start);
  if (shown.find(' ') != std::string::npos) return false;
  return shown.find('.') != std::string::npos || shown.find_first_not_of('*') == std::string::npos;
}

Records Template() {
  const std::string f8(8, kAnyValue);
  const std::string f9(9, kAnyValue);
  return Report(std::vector<MonthRow>(12, MonthRow{f8, f8}),
                std::vector<HourRow>(24, HourRow{f9, f9, f9, f9, f9, f9}));
}

}  // namespace

::testing::AssertionResult HasReportShape(const std::string& report) {
  // `Lines` gives the same records with or without a final CR LF, so the ending is checked here.
  if (report.size() < 2 || report.substr(report.size() - 2) != kCrLf) {
    return ::testing::AssertionFailure() << "the report does not end with CR LF";
  }
  const Records lines = Lines(report);
  const Records expected = Template();
  if (lines.size() != expected.size()) {
    return ::testing::AssertionFailure()
           << lines.size() << " lines instead of " << expected.size() << ":\n"
           << Visible(report);
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string want = Cp866(expected[i]);
    const std::string& got = lines[i];
    bool same = got.size() == want.size();
    std::string field;
    // One step past the last character, so that a field ending the line is judged too; equal sizes
    // keep `got[c]` in range.
    for (std::size_t c = 0; same && c <= want.size(); ++c) {
      if (c < want.size() && want[c] == kAnyValue) {
        same = FieldCharacter(got[c]);
        field += got[c];
        continue;
      }
      if (!field.empty()) same = WellFormedField(field);
      field.clear();
      if (c < want.size()) same = same && got[c] == want[c];
    }
    if (!same) {
      return ::testing::AssertionFailure() << "line " << (i + 1) << " is\n"
                                           << Visible(got) << "\ninstead of the form\n"
                                           << Visible(want);
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace loadgraph::e2e
