#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "console/units/units_probe_run.h"

namespace loadgraph {
namespace {

class ChannelRuns : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir + "/" + name; }
  ProbeRun Run(std::vector<std::string> arguments, std::string script, std::string input) const {
    ProbeRun run;
    run.arguments = std::move(arguments);
    run.script = std::move(script);
    run.input = std::move(input);
    run.directory = dir;
    return run;
  }
  const ScratchDir scratch;
  const std::string dir = scratch.path().string();
};

// Redirected input and output: two channels, so the read leaves the screen's
// line as it was and the record behind the prompt goes on in its line.
TEST_F(ChannelRuns, RedirectedDialogueAndReportFile) {
  const ProbeResult result = RunProbe(
      Run({"out.txt"}, "w 0  Menu\nn 0         ==>\nr\nw 0  next\nw 1  report\nw 1 0two", "5\n"));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.screen, "Menu\r\n       ==> next\r\n");
  EXPECT_EQ(result.log, "[5]\n");
  EXPECT_EQ(ReadFile(Path("out.txt")), " report\r\n0two\r\n");
  EXPECT_EQ(result.errors, "");
}

// The answer to the question comes from the same input the keyboard reads,
// lines already taken into its buffer included; blank answers ask again.
TEST_F(ChannelRuns, NameQuestionSharesTheKeyboardInput) {
  for (const InputKind kind : {InputKind::file, InputKind::pipe}) {
    ProbeRun run = Run({}, "w 0  Hours?\nr\nw 1  table", "8760\n\n   \n  named.txt  \r\nrest\n");
    run.inputKind = kind;
    const ProbeResult result = RunProbe(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.log, "[8760]\n");
    EXPECT_EQ(result.screen,
              "Hours?\r\n" + kUnit1Question + kUnit1Question + kUnit1Question + "\r\n");
    EXPECT_EQ(ReadFile(Path("named.txt")), " table\r\n");
    unlink(Path("named.txt").c_str());
  }
}

TEST_F(ChannelRuns, BlankArgumentAsksWithoutALineEndFirst) {
  const ProbeResult result = RunProbe(Run({"   "}, "w 0  Q\nw 1  x", "f.txt\n"));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.screen, "Q" + kUnit1Question + "\r\n");
  EXPECT_EQ(ReadFile(Path("f.txt")), " x\r\n");
}

TEST_F(ChannelRuns, ArgumentIsCutTo80CharactersAndTrimmed) {
  const std::string name = std::string(76, 'a') + ".txt";
  const ProbeResult result = RunProbe(Run({"  " + name + "tail"}, "w 1  x", ""));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(ReadFile(Path(name.substr(0, 78))), " x\r\n");
}

// An argument longer than 80 bytes is cut in front of a UTF-8 character
// that the 80th byte would split; bytes that are no UTF-8 sequence are cut
// at 80 as they stand, and so are the forms that only look like one: an
// overlong form, a surrogate, a code point past U+10FFFF.
TEST_F(ChannelRuns, ArgumentCutKeepsWholeUtf8Characters) {
  std::string cyrillic = "a";
  for (int i = 0; i < 45; ++i) cyrillic += "Ж";
  const std::string a77(77, 'a'), a78(78, 'a'), a79(79, 'a');
  const struct {
    std::string argument, name;
  } cases[] = {
      {cyrillic, cyrillic.substr(0, 79)},                // two-byte letters, the 40th split
      {a78 + "€x", a78},                                 // a three-byte sign split after two
      {a77 + "\U0001F600", a77},                         // a four-byte sign split after three
      {a79 + "Ж", a79},                                  // only the lead byte within the limit
      {a78 + "Жb", a78 + "Ж"},                           // the letter ends at the limit: kept
      {a79 + "\xa0\xa1", a79 + "\xa0"},                  // code page 866 letters: cut at 80
      {a78 + "\xE0\x80\x80", a78 + "\xE0\x80"},          // overlong
      {a78 + "\xED\xA0\x80", a78 + "\xED\xA0"},          // surrogate
      {a77 + "\xF4\x90\x80\x80", a77 + "\xF4\x90\x80"},  // 0x110000
  };
  for (const auto& c : cases) {
    const ProbeResult result = RunProbe(Run({c.argument}, "w 1  x", ""));
    EXPECT_EQ(result.status, 0) << c.name;
    EXPECT_EQ(ReadFile(Path(c.name)), " x\r\n") << c.name;
    std::filesystem::remove(Path(c.name));
  }
}

// The answer to the file-name question keeps its first 81 bytes, with the
// cut moved in front of a UTF-8 character that it would split, as the
// argument's; from a file and from a pipe alike.
TEST_F(ChannelRuns, AnswerCutKeepsWholeUtf8Characters) {
  const std::string a78(78, 'a'), a79(79, 'a'), a80(80, 'a'), b80(80, 'b');
  const struct {
    std::string answer, name;
  } cases[] = {
      {b80 + "я.txt", b80},                      // the letter's second byte behind the limit
      {a79 + "€x", a79},                         // a three-byte sign split after two
      {a78 + "\U0001F600", a78},                 // a four-byte sign split after three
      {a79 + "Жb", a79 + "Ж"},                   // the letter ends at the limit: kept
      {a80 + "\xa0\xa1", a80 + "\xa0"},          // code page 866 letters: cut at 81
      {a79 + "\xE0\x80\x80", a79 + "\xE0\x80"},  // overlong: cut at 81 as well
  };
  for (const InputKind kind : {InputKind::file, InputKind::pipe}) {
    for (const auto& c : cases) {
      ProbeRun run = Run({}, "w 1  x", c.answer + "\n");
      run.inputKind = kind;
      const ProbeResult result = RunProbe(run);
      EXPECT_EQ(result.status, 0) << c.name;
      EXPECT_EQ(ReadFile(Path(c.name)), " x\r\n") << c.name;
      std::filesystem::remove(Path(c.name));
      EXPECT_TRUE(std::filesystem::is_empty(dir)) << c.name;
    }
  }
}

TEST_F(ChannelRuns, ExistingFileIsReplacedAndNewFileCreatedForAll) {
  WriteFile(Path("old.txt"), std::string(5000, 'z'));
  const mode_t saved = umask(0);
  const ProbeResult result = RunProbe(Run({"old.txt", "new.txt"}, "w 1  a\nw 2  b", ""));
  umask(saved);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(ReadFile(Path("old.txt")), " a\r\n");
  EXPECT_EQ(ReadFile(Path("new.txt")), " b\r\n");
  struct stat status {};
  ASSERT_EQ(stat(Path("new.txt").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0666u);
}

// Files that are not regular are written without being cut.
TEST_F(ChannelRuns, FifoAndNullDeviceAreNotCut) {
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0666), 0);
  const int reader = open(Path("fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const ProbeResult result = RunProbe(Run({"fifo", "/dev/null"}, "w 1  f\nw 2  n", ""));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.errors, "");
  char got[16] = {};
  EXPECT_EQ(read(reader, got, sizeof got), 4);
  EXPECT_EQ(std::string(got), " f\r\n");
  close(reader);
}

// A file that its mode lets be written but not read is opened for writing
// only, and replaced like any other; run as an ordinary user, since root
// may read it anyway.
TEST_F(ChannelRuns, WriteOnlyFileIsReplacedForAnOrdinaryUser) {
  // The other user must reach the file: a directory open to everyone.
  const ScratchDir shared{ScratchAccess::everyone};
  const std::string file = shared.File("wo.txt");
  WriteFile(file, std::string(300, 'z'));
  ASSERT_EQ(chmod(file.c_str(), 0222), 0);
  ProbeRun run = Run({"wo.txt"}, "w 1  a", "");
  run.directory = shared.path().string();
  run.wrapper = {"setpriv", "--reuid", "65534", "--regid", "65534", "--clear-groups"};
  const ProbeResult result = RunProbe(run);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.errors, "");
  ASSERT_EQ(chmod(file.c_str(), 0644), 0);
  EXPECT_EQ(ReadFile(file), " a\r\n");
}

struct DeviceCase {
  const char* name;
  std::string screen;
  std::string errors;
  int status;
};

TEST_F(ChannelRuns, DeviceNamesReachTheirDevices) {
  const DeviceCase cases[] = {
      // Routed to the screen: one line state, the last line ended once.
      {"con", "a\r\nb\r\nc\r\n", "", 0},
      {"Con.lst", "a\r\nb\r\nc\r\n", "", 0},
      {"USER", "a\r\nb\r\nc\r\n", "", 0},
      {"ERR", "a\r\n", "b\r\nc\r\n", 0},
      {"NUL", "a\r\n", "", 0},
  };
  for (const DeviceCase& c : cases) {
    const ProbeResult result = RunProbe(Run({c.name}, "w 0  a\nw 1  b\nw 1  c", ""));
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_EQ(result.screen, c.screen) << c.name;
    EXPECT_EQ(result.errors, c.errors) << c.name;
    EXPECT_NE(access(Path(c.name).c_str(), F_OK), 0) << c.name;
  }
}

TEST_F(ChannelRuns, NamesThatAreNoDevicesAreFiles) {
  for (const char* name : {"CONSOLE", "LPT9", "nul.d/x"}) {
    if (std::string(name) == "nul.d/x") mkdir(Path("nul.d").c_str(), 0777);
    const ProbeResult result = RunProbe(Run({name}, "w 1  x", ""));
    EXPECT_EQ(result.status, 0) << name;
    EXPECT_EQ(ReadFile(Path(name)), " x\r\n") << name;
  }
}

TEST_F(ChannelRuns, MissingParallelPortIsAConnectionFailure) {
  if (access("/dev/lp1", F_OK) == 0) GTEST_SKIP() << "this machine has /dev/lp1";
  const ProbeResult result = RunProbe(Run({"lpt2.txt"}, "w 1  x", ""));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors,
            "\r\nrun-time error F6416: OPEN(lpt2)\r\n- no such device on this system\r\n");
  EXPECT_NE(access(Path("lpt2.txt").c_str(), F_OK), 0);
  EXPECT_NE(access(Path("lpt2").c_str(), F_OK), 0);
}

// The printer is the print command, fed the report as UTF-8 under a job
// title that a planner finds in the queue; a stand-in first on the search
// path keeps what it is given and its arguments, one a line.
class PrinterRuns : public ChannelRuns {
 protected:
  PrinterRuns() {
    mkdir(Path("bin").c_str(), 0777);
    WriteFile(Path("bin/lp"),
              "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$LP_CAPTURE.args\"\ncat > \"$LP_CAPTURE\"\n"
              "exit \"${LP_STATUS:-0}\"\n");
    chmod(Path("bin/lp").c_str(), 0755);
  }
  ProbeRun PrinterRun(const char* name, const std::string& status) const {
    ProbeRun run = Run({name}, "w 0  a\nw 1  \\x8f\\xa8\\xaa \\xc9\\xcd\\xbb\nw 1 0x", "");
    run.environment = {"PATH=" + Path("bin") + ":/usr/bin:/bin", "LP_CAPTURE=" + Path("printed"),
                       "LP_STATUS=" + status};
    return run;
  }
};

TEST_F(PrinterRuns, ReceiveTheReportInUtf8) {
  for (const char* name : {"PRN", "prn.txt", "LPT1"}) {
    const ProbeResult result = RunProbe(PrinterRun(name, "0"));
    EXPECT_EQ(result.status, 0) << name;
    EXPECT_EQ(result.errors, "") << name;
    EXPECT_EQ(result.screen, "a\r\n") << name;
    EXPECT_EQ(ReadFile(Path("printed")), "Пик ╔═╗\r\n\r\nx\r\n") << name;
    EXPECT_EQ(ReadFile(Path("printed.args")), "-t\nloadgraph\n") << name;
  }
}

// The program ignores SIGXFSZ for itself; the print command gets it the way
// the program was started with it: at its default, or ignored when the
// caller ignored it.
TEST_F(PrinterRuns, GetTheFileSizeSignalAsTheProgramGotIt) {
  WriteFile(Path("bin/lp"),
            "#!/bin/sh\ngrep SigIgn /proc/$$/status > \"$LP_CAPTURE.ignored\"\n"
            "cat > /dev/null\n");
  const unsigned long long fileSizeBit = 1ull << (SIGXFSZ - 1);
  const std::vector<std::string> ignoring = {"sh", "-c", "trap '' XFSZ; exec \"$0\" \"$@\""};
  for (const bool ignoredByCaller : {false, true}) {
    ProbeRun run = PrinterRun("PRN", "0");
    if (ignoredByCaller) run.wrapper = ignoring;
    const ProbeResult result = RunProbe(run);
    EXPECT_EQ(result.status, 0) << result.errors;
    const std::string line = ReadFile(Path("printed.ignored"));
    ASSERT_EQ(line.rfind("SigIgn:\t", 0), 0u) << line;
    const unsigned long long ignored = std::stoull(line.substr(8), nullptr, 16);
    EXPECT_EQ((ignored & fileSizeBit) != 0, ignoredByCaller) << line;
  }
}

TEST_F(PrinterRuns, FailingPrintCommandIsReportedAtTheClose) {
  const ProbeResult result = RunProbe(PrinterRun("prn", "3"));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(
      result.errors,
      "\r\nrun-time error F6421: CLOSE(prn)\r\n- the print command lp ended with status 3\r\n");
}

// Without an execute permission not even root may start it.
TEST_F(PrinterRuns, PrintCommandThatCannotRunIsAConnectionFailure) {
  ASSERT_EQ(chmod(Path("bin/lp").c_str(), 0644), 0);
  ProbeRun run = PrinterRun("PRN", "0");
  run.environment[0] = "PATH=" + Path("bin");
  const ProbeResult result = RunProbe(run);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors, "\r\nrun-time error F6414: OPEN(PRN)\r\n- permission denied\r\n");
}

TEST_F(PrinterRuns, MissingPrintCommandIsAConnectionFailure) {
  ProbeRun run = PrinterRun("PRN", "0");
  run.environment[0] = "PATH=" + Path("nowhere");
  const ProbeResult result = RunProbe(run);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors,
            "\r\nrun-time error F6416: OPEN(PRN)\r\n- the print command lp was not found on the "
            "search path\r\n");
  EXPECT_EQ(result.screen, "a\r\n");
}

}  // namespace
}  // namespace loadgraph
