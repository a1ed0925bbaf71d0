// A workbook's parts in process: the texts that cells hold, escaped where
// the sheet's XML cannot hold a character; a sheet takes as many columns as
// the format holds and a table wider than that is refused with the sheet
// named, and either way the temporary folder is gone and the signals held
// while it existed are let through again.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "plot/workbook/cell_text.h"
#include "plot/workbook/workbook.h"
#include "plot/workbook/xlsx_calls.h"
#include "support/scratch.h"

namespace loadgraph::plot {
namespace {

namespace fs = std::filesystem;

TEST(CellText, EscapesWhatTheSheetCannotHold) {
  const std::pair<std::string, std::string> cases[] = {
      {"Центр · 60000 МВт · 6000 ч", "Центр · 60000 МВт · 6000 ч"},
      {"a\tb\nc<&>\"", "a\tb\nc<&>\""},  // the library escapes XML's own
      {"a\x01"
       "b\rc\x1F",
       "a_x0001_b_x000D_c_x001F_"},
      {"\x7F\xC2\x85", "\x7F\xC2\x85"},  // DEL and U+0085 are XML characters
      {"x\xEF\xBF\xBEy\xEF\xBF\xBF", "x_xFFFE_y_xFFFF_"},
      {"\xEF\xBF\xBD\xEF\xBF\xBC", "\xEF\xBF\xBD\xEF\xBF\xBC"},  // U+FFFD, U+FFFC stay
      {"_x0041_ _xbeef_", "_x005F_x0041_ _x005F_xbeef_"},
      {"_x004_ _x00411_ _X0041_ _x00G1_", "_x004_ _x00411_ _X0041_ _x00G1_"},
      {"__x0041__", "__x005F_x0041__"},
  };
  for (const auto& [text, cell] : cases) EXPECT_EQ(CellText(text), cell) << text;
}

// A sheet of one study whose group has `columns` columns, with one row.
std::vector<Sheet> Wide(std::size_t columns) {
  Table table;
  table.headings.assign(1 + columns, "MW");
  table.headings[0] = "hour";
  table.groups = {"north"};
  std::vector<TableCell>& row =
      table.rows.emplace_back(1 + columns, TableNumber{120000.0, kLoadDecimals});
  row[0] = TableNumber{1, 0};
  return {{"wide", table}};
}

bool Blocked(int signal) {
  sigset_t mask;
  sigprocmask(SIG_BLOCK, nullptr, &mask);
  return sigismember(&mask, signal) == 1;
}

class Workbook : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("TMPDIR");
    if (old != nullptr) saved_ = old;
    setenv("TMPDIR", scratch_.path().c_str(), 1);
  }
  void TearDown() override {
    if (saved_.empty()) {
      unsetenv("TMPDIR");
    } else {
      setenv("TMPDIR", saved_.c_str(), 1);
    }
    EXPECT_TRUE(fs::is_empty(scratch_.path()));
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) EXPECT_FALSE(Blocked(signal));
  }

 private:
  loadgraph::testing::ScratchDir scratch_;
  std::string saved_;
};

TEST_F(Workbook, SheetTakesTheColumnsOfTheFormat) {
  // The row names' column and 16383 of values.
  EXPECT_TRUE(WorkbookBytes(Wide(16383)).starts_with("PK\x03\x04"));
  try {
    WorkbookBytes(Wide(16384));
    ADD_FAILURE() << "accepted";
  } catch (const WorkbookError& error) {
    EXPECT_STREQ(error.what(),
                 "the sheet wide: it would have 16385 columns, more than the 16384 of a sheet");
  }
}

// The build's module is the one named, and it hands out its table; a path
// with no file, or a shared object that is not the module, is refused with
// what was wrong.
TEST(XlsxCalls, OnlyTheModuleIsTaken) {
  const std::string module = XlsxModulePath();
  EXPECT_TRUE(module.starts_with("/")) << module;
  EXPECT_TRUE(module.ends_with("/xlsx.so")) << module;
  EXPECT_NE(LoadXlsxCalls(module).newWorkbook, nullptr);
  EXPECT_EQ(&LoadXlsxCalls(module), &LoadXlsxCalls(module));

  Dl_info info{};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&dlopen), &info), 0);
  const std::string other = info.dli_fname;  // the C library, say
  const std::pair<std::string, std::string> cases[] = {
      {"/nonexistent/xlsx.so",
       "cannot load the workbook writer: /nonexistent/xlsx.so: cannot open shared object file: "
       "No such file or directory"},
      {other, "cannot load the workbook writer: " + other + " is not its module"},
  };
  for (const auto& [path, message] : cases) {
    try {
      LoadXlsxCalls(path);
      ADD_FAILURE() << path << " taken";
    } catch (const WorkbookError& error) {
      EXPECT_EQ(error.what(), message);
    }
  }
}

}  // namespace
}  // namespace loadgraph::plot
