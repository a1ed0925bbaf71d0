#pragma once

// The records of the dialogue screens and of the report, written out here in
// UTF-8 from the program's own screens (every record's first character is its
// carriage control on the screen), and the two ways records become bytes:
// on a device (screen, "CON") and in a disk file.

#include <string>
#include <vector>

namespace loadgraph::e2e {

using Records = std::vector<std::string>;

// Screens of the dialogue, as records in UTF-8.
const Records& RegionMenu();
const std::string& RegionPrompt();  // the record left open behind "==>"
const Records& LoadQuestion();      // its three statements, four records in all
const Records& HoursQuestion();

// The report's 57 records in UTF-8 for given rows. Each month row is the
// month number with its maximum and average load; each hour row is k, the two
// hourly loads, and the points of both integral curves, all already rendered
// as their fields show them.
struct MonthRow {
  std::string peak;  // 8 columns
  std::string mean;  // 8 columns
};
struct HourRow {
  std::string winter, summer, winterLevel, winterEnergy, summerLevel, summerEnergy;  // 9 each
};
Records Report(const std::vector<MonthRow>& months, const std::vector<HourRow>& hours);
// The report of a run whose loads are all zero.
Records ZeroReport();

// What is sent in front of the first record of a piece of output, which is
// what the line state of the device before it decides.
enum class Front {
  kNothing,  // no line open, blank control: nothing in front, the blank dropped
  kNewLine,  // a line open, blank control: CR LF in front, the blank dropped
  kWhole,    // behind a record ended without advance: the record whole, blank included
};

// Device rule for blank-controlled records: the first goes out as `first`
// says, every later one with CR LF in front, each without its blank. An empty
// record counts as one blank. The result is still UTF-8.
std::string OnDevice(const Records& records, Front first);
// File rule: every record whole, followed by CR LF.
std::string InFile(const Records& records);

// Each record of a report file split back into its lines (without CR LF).
Records Lines(const std::string& bytes);

// The screen of a dialogue whose three answers are each accepted at once,
// on a screen channel of its own (redirected input), up to the line that
// the hours question leaves open. Still UTF-8.
std::string AcceptedDialogue();

// The bytes written straight to the screen to ask for the report file's name.
std::string NameQuestion();

inline const std::string kCrLf = "\r\n";

}  // namespace loadgraph::e2e
