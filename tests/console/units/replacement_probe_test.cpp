// The report of a regular file goes to a new file in the same folder, which
// takes the file's name only when the report is complete: runs of the probe
// on real files and folders, as root and as an ordinary user, and ended by
// real signals in the middle of the report.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "console/units/units_probe_run.h"

namespace loadgraph {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kOrdinaryUser = {"setpriv", "--reuid", "65534",
                                                "--regid", "65534",   "--clear-groups"};
const std::string kOld = "the old report\r\n";
// A report of several blocks, so that the new file holds some when the run
// fails or is ended.
const std::string kScript = "w 1  first\nl 1 3000\nw 1  last";

std::string Report() {
  std::string line = " ";
  for (int i = 1; i < 3000; ++i) line += static_cast<char>('a' + (i - 1) % 26);
  return " first\r\n" + line + "\r\n last\r\n";
}

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

struct stat StatusOf(const fs::path& path) {
  struct stat status {};
  lstat(path.c_str(), &status);
  return status;
}

class ReplacementRuns : public ::testing::Test {
 protected:
  ProbeRun Run(const std::string& name, const std::string& script = kScript) const {
    ProbeRun run;
    run.arguments = {name};
    run.script = script;
    run.directory = dir.string();
    return run;
  }
  // Open to everyone, so that the ordinary user reaches what is in it.
  const ScratchDir scratch{ScratchAccess::everyone};
  const fs::path dir = scratch.path();
};

TEST_F(ReplacementRuns, ExistingFileIsReplacedWithItsModeAndOwner) {
  const fs::path old = dir / "old.txt";
  WriteFile(old, kOld);
  ASSERT_EQ(chmod(old.c_str(), 0604), 0);
  ASSERT_EQ(chown(old.c_str(), 65534, 65534), 0);
  const ino_t before = StatusOf(old).st_ino;
  const ProbeResult result = RunProbe(Run("old.txt"));
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(ReadFile(old), Report());
  const struct stat after = StatusOf(old);
  EXPECT_NE(after.st_ino, before);  // a new file took the name
  EXPECT_EQ(after.st_mode & 07777, 0604u);
  EXPECT_EQ(after.st_uid, 65534u);
  EXPECT_EQ(after.st_gid, 65534u);
  EXPECT_EQ(Names(dir), (std::set<std::string>{"old.txt"}));
}

// A hard link to the old file keeps the old report.
TEST_F(ReplacementRuns, HardLinkKeepsTheOldReport) {
  WriteFile(dir / "old.txt", kOld);
  fs::create_hard_link(dir / "old.txt", dir / "other.txt");
  const ProbeResult result = RunProbe(Run("old.txt"));
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(ReadFile(dir / "old.txt"), Report());
  EXPECT_EQ(ReadFile(dir / "other.txt"), kOld);
  EXPECT_EQ(Names(dir), (std::set<std::string>{"old.txt", "other.txt"}));
}

// The link stays; the file it reaches, through a second link, is replaced
// in its own folder, where the new file was made.
TEST_F(ReplacementRuns, SymbolicLinksAreFollowedAndStay) {
  fs::create_directories(dir / "here");
  fs::create_directories(dir / "there");
  WriteFile(dir / "there/real.txt", kOld);
  fs::create_symlink("../there/real.txt", dir / "there/step.txt");
  fs::create_symlink("../there/step.txt", dir / "here/link.txt");
  const ProbeResult result = RunProbe(Run("here/link.txt"));
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_TRUE(fs::is_symlink(dir / "here/link.txt"));
  EXPECT_TRUE(fs::is_symlink(dir / "there/step.txt"));
  EXPECT_EQ(ReadFile(dir / "there/real.txt"), Report());
  EXPECT_EQ(Names(dir / "here"), (std::set<std::string>{"link.txt"}));
  EXPECT_EQ(Names(dir / "there"), (std::set<std::string>{"real.txt", "step.txt"}));
}

TEST_F(ReplacementRuns, NewFileTakesTheUmask) {
  ProbeRun run = Run("new.txt");
  run.wrapper = {"sh", "-c", "umask 027 && exec \"$@\"", "sh"};
  const ProbeResult result = RunProbe(run);
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(ReadFile(dir / "new.txt"), Report());
  EXPECT_EQ(StatusOf(dir / "new.txt").st_mode & 07777, 0640u);
  EXPECT_EQ(Names(dir), (std::set<std::string>{"new.txt"}));
}

// Run as an ordinary user on a file of root's: a file it may not write is
// refused, and nothing is made, though the folder would take a new file;
// one it may write is written in place where the folder takes no new file
// or, being sticky, would refuse the replacement; a file of its own in a
// sticky folder is replaced.
struct UserCase {
  const char* name;
  mode_t folderMode;
  mode_t fileMode;
  uid_t fileOwner;
  int status;
  std::string errors;
  bool inPlace;
};

void PrintTo(const UserCase& c, std::ostream* out) {
  *out << c.name;
}

const std::string kRefused = "\r\nrun-time error F6414: OPEN(f/old.txt)\r\n- permission denied\r\n";

const UserCase kUserCases[] = {
    {"NotWritable", 0777, 0444, 0, 1, kRefused, false},
    {"FolderTakesNoNewFile", 0755, 0666, 0, 0, "", true},
    {"StickyFolderOfAnother", 01777, 0666, 0, 0, "", true},
    {"StickyFolderOwnFile", 01777, 0644, 65534, 0, "", false},
    {"OpenFolder", 0777, 0666, 0, 0, "", false},
};

class UserReplacement : public ReplacementRuns, public ::testing::WithParamInterface<UserCase> {};

TEST_P(UserReplacement, FollowsWhatTheSystemAllows) {
  const UserCase& c = GetParam();
  const fs::path folder = dir / "f";
  const fs::path old = folder / "old.txt";
  fs::create_directory(folder);
  WriteFile(old, kOld);
  ASSERT_EQ(chown(old.c_str(), c.fileOwner, c.fileOwner), 0);
  ASSERT_EQ(chmod(old.c_str(), c.fileMode), 0);
  ASSERT_EQ(chmod(folder.c_str(), c.folderMode), 0);
  const ino_t before = StatusOf(old).st_ino;
  ProbeRun run = Run("f/old.txt");
  run.wrapper = kOrdinaryUser;
  const ProbeResult result = RunProbe(run);
  EXPECT_EQ(result.status, c.status);
  EXPECT_EQ(result.errors, c.errors);
  EXPECT_EQ(ReadFile(old), c.status == 0 ? Report() : kOld);
  EXPECT_EQ(StatusOf(old).st_ino == before, c.inPlace || c.status != 0);
  EXPECT_EQ(StatusOf(old).st_mode & 07777, c.fileMode);
  EXPECT_EQ(Names(folder), (std::set<std::string>{"old.txt"}));
  chmod(folder.c_str(), 0777);
}

INSTANTIATE_TEST_SUITE_P(ReplacementRuns, UserReplacement, ::testing::ValuesIn(kUserCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A signal in the middle of the report, with blocks of it written: one
// that ends the process removes the new file first and ends it by that
// signal, so the old report stays and a new name stays free; one the
// caller left ignored stays ignored and the run completes.
struct SignalCase {
  int signal;
  bool ignored;
  bool existing;
};

TEST_F(ReplacementRuns, SignalInTheMiddleOfTheReport) {
  const SignalCase cases[] = {
      {SIGTERM, false, true}, {SIGINT, false, true},  {SIGHUP, false, false},
      {SIGUSR1, false, true}, {SIGQUIT, false, true}, {SIGRTMIN + 2, false, true},
      {SIGINT, true, true},   {SIGHUP, true, false},  {SIGPIPE, true, true},
  };
  for (const SignalCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "signal " << c.signal << (c.ignored ? " ignored" : ""));
    fs::remove(dir / "r.txt");
    if (c.existing) WriteFile(dir / "r.txt", kOld);
    ProbeRun run =
        Run("r.txt", "w 1  first\nl 1 3000\nk " + std::to_string(c.signal) + "\nw 1  last");
    if (c.ignored) run.ignoredSignals = {c.signal};
    const ProbeResult result = RunProbe(run);
    if (c.ignored) {
      EXPECT_EQ(result.status, 0);
      EXPECT_EQ(ReadFile(dir / "r.txt"), Report());
      EXPECT_EQ(Names(dir), (std::set<std::string>{"r.txt"}));
      continue;
    }
    EXPECT_EQ(result.status, 128 + c.signal);
    EXPECT_EQ(result.errors, "");
    if (c.existing) {
      EXPECT_EQ(ReadFile(dir / "r.txt"), kOld);
      EXPECT_EQ(Names(dir), (std::set<std::string>{"r.txt"}));
    } else {
      EXPECT_TRUE(Names(dir).empty());
    }
  }
}

}  // namespace
}  // namespace loadgraph
