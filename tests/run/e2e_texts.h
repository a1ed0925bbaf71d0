#pragma once

// The records of the dialogue screens, written out here in UTF-8 from the
// program's own screens (every record's first character is its carriage
// control on the screen), and how records become bytes on a device (screen,
// "CON").

#include <string>
#include <vector>

namespace loadgraph::e2e {

using Records = std::vector<std::string>;

// Screens of the dialogue, as records in UTF-8.
const Records& RegionMenu();
const std::string& RegionPrompt();  // the record left open behind "==>"
const Records& LoadQuestion();      // its three statements, four records in all
const Records& HoursQuestion();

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

// Each record of a report file split back into its lines (without CR LF).
Records Lines(const std::string& bytes);

// The screen of a dialogue whose three answers are each accepted at once,
// on a screen channel of its own (redirected input), up to the line that
// the hours question leaves open. Still UTF-8.
std::string AcceptedDialogue();

// The bytes written straight to the screen to ask for the report file's name.
std::string NameQuestion();

// The line on standard error for a dialogue that stopped at a question, with
// `how` it stopped ("reading the input failed"), and for one whose input
// ended there.
std::string StoppedAt(const std::string& how, const std::string& question);
std::string EndedAt(const std::string& question);

inline const std::string kCrLf = "\r\n";

}  // namespace loadgraph::e2e
