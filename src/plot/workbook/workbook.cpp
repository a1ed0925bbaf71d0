#include "plot/workbook/workbook.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "console/utf8.h"
#include "plot/workbook/cell_text.h"
#include "plot/workbook/xlsx_calls.h"

namespace loadgraph::plot {
namespace {

// The width of a column of values, in characters: room for the widest
// number of a report with its sign.
constexpr double kValueWidth = 10;

// The library tells of its failures on standard error as well, in words of
// its own and naming the temporary file; the run says what failed in one
// message of its own. Standard error points to /dev/null while the library
// works, and is put back after.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) return;
    saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ >= 0) dup2(null, STDERR_FILENO);
    close(null);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

// The library's words for its failure, without their full stop, and for a
// failure of a file what the system said of it.
std::string LibraryFailure(const XlsxCalls& x, lxw_error error, int systemError) {
  std::string text = x.errorText(error);
  if (text.ends_with('.')) text.pop_back();
  const bool ofAFile = error == LXW_ERROR_CREATING_XLSX_FILE ||
                       error == LXW_ERROR_CREATING_TMPFILE || error == LXW_ERROR_READING_TMPFILE ||
                       error == LXW_ERROR_ZIP_FILE_OPERATION;
  if (ofAFile && systemError != 0) text += std::string(": ") + std::strerror(systemError);
  return text;
}

struct WorkbookFree {
  decltype(&lxw_workbook_free) free;
  void operator()(lxw_workbook* workbook) const { free(workbook); }
};
using WorkbookHandle = std::unique_ptr<lxw_workbook, WorkbookFree>;

// The library's workbook and the cell formats of its sheets.
class Book {
 public:
  Book(const XlsxCalls& x, const PrivateFile& file)
      : x_(x), workbook_(nullptr, WorkbookFree{x.freeWorkbook}) {
    lxw_workbook_options options{};
    // Its own temporary files go beside the workbook's, in the private folder.
    options.tmpdir = const_cast<char*>(file.folder().c_str());
    workbook_.reset(x_.newWorkbook(file.path().c_str(), &options));
    if (!workbook_) throw WorkbookError("the library cannot start a workbook");
    heading_ = Format();
    x_.setBold(heading_);
    group_ = Format();
    x_.setBold(group_);
    x_.setAlign(group_, LXW_ALIGN_CENTER);
  }

  const XlsxCalls& calls() const { return x_; }
  lxw_workbook* get() const { return workbook_.get(); }
  lxw_format* heading() const { return heading_; }
  lxw_format* group() const { return group_; }

  // "0" for a whole number, "0.000" for three decimals.
  lxw_format* Number(int decimals) {
    lxw_format*& format = numbers_[decimals];
    if (format == nullptr) {
      format = Format();
      const std::string shown =
          decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
      x_.setNumberFormat(format, shown.c_str());
    }
    return format;
  }

  // Writes the file and lets the workbook go, whether or not that worked.
  void Close() {
    errno = 0;
    const lxw_error error = x_.closeWorkbook(workbook_.release());
    if (error != LXW_NO_ERROR) throw WorkbookError(LibraryFailure(x_, error, errno));
  }

 private:
  lxw_format* Format() {
    lxw_format* format = x_.addFormat(workbook_.get());
    if (format == nullptr) throw WorkbookError("the library cannot add a cell format");
    return format;
  }

  const XlsxCalls& x_;
  WorkbookHandle workbook_;
  lxw_format* heading_ = nullptr;
  lxw_format* group_ = nullptr;
  std::map<int, lxw_format*> numbers_;
};

// Throws with the sheet's name when a call of the library failed.
class SheetWriter {
 public:
  SheetWriter(Book& book, const Sheet& sheet) : book_(book), x_(book.calls()), name_(sheet.name) {
    worksheet_ = x_.addWorksheet(book.get(), sheet.name.c_str());
    if (worksheet_ == nullptr) Fail("the library cannot add it");
  }

  void Text(lxw_row_t row, lxw_col_t column, const std::string& text, lxw_format* format) {
    Check(x_.writeString(worksheet_, row, column, CellText(text).c_str(), format));
  }
  void Number(lxw_row_t row, lxw_col_t column, double value, int decimals) {
    Check(x_.writeNumber(worksheet_, row, column, value, book_.Number(decimals)));
  }
  void Merged(lxw_row_t row, lxw_col_t first, lxw_col_t last, const std::string& text) {
    if (first == last) return Text(row, first, text, book_.group());
    Check(x_.mergeRange(worksheet_, row, first, row, last, CellText(text).c_str(), book_.group()));
  }
  void Width(lxw_col_t column, double characters) {
    Check(x_.setColumn(worksheet_, column, column, characters, nullptr));
  }
  void Freeze(lxw_row_t rows, lxw_col_t columns) { x_.freezePanes(worksheet_, rows, columns); }
  lxw_format* heading() const { return book_.heading(); }
  [[noreturn]] void Fail(const std::string& what) const {
    throw WorkbookError("the sheet " + name_ + ": " + what);
  }

 private:
  void Check(lxw_error error) const {
    if (error != LXW_NO_ERROR) Fail(LibraryFailure(x_, error, 0));
  }

  Book& book_;
  const XlsxCalls& x_;
  std::string name_;
  lxw_worksheet* worksheet_ = nullptr;
};

double Width(const std::string& text) {
  return static_cast<double>(CharacterCount(text)) + 1;
}

// The width of each column in characters: as wide as its heading and its
// texts; a column of values at least as wide as a number of a report, and a
// group of one column as wide as its study's heading as well.
std::vector<double> Widths(const Table& table) {
  const std::size_t groupWidth = GroupWidth(table);
  std::vector<double> widths;
  for (std::size_t column = 0; column < table.headings.size(); ++column) {
    double width = Width(table.headings[column]);
    if (column >= table.keys) width = std::max(width, kValueWidth);
    if (groupWidth == 1 && column >= table.keys) {
      width = std::max(width, Width(table.groups[column - table.keys]));
    }
    widths.push_back(width);
  }
  for (const std::vector<TableCell>& row : table.rows) {
    for (std::size_t column = 0; column < row.size(); ++column) {
      if (const std::string* text = std::get_if<std::string>(&row[column])) {
        widths[column] = std::max(widths[column], Width(*text));
      }
    }
  }
  return widths;
}

// The groups' headings in a first row, each over its columns, when the
// table has groups; then the columns' headings. Returns the rows they take.
lxw_row_t WriteHeader(SheetWriter& out, const Table& table) {
  const lxw_row_t headingRow = table.groups.empty() ? 0 : 1;
  const auto width = static_cast<lxw_col_t>(GroupWidth(table));
  for (std::size_t group = 0; group < table.groups.size(); ++group) {
    const auto first = static_cast<lxw_col_t>(table.keys + group * width);
    out.Merged(0, first, first + width - 1, table.groups[group]);
  }
  for (std::size_t column = 0; column < table.headings.size(); ++column) {
    out.Text(headingRow, static_cast<lxw_col_t>(column), table.headings[column], out.heading());
  }
  return headingRow + 1;
}

void WriteCell(SheetWriter& out, lxw_row_t row, lxw_col_t column, const TableCell& cell) {
  if (const TableNumber* number = std::get_if<TableNumber>(&cell)) {
    out.Number(row, column, number->value, number->decimals);
  } else if (const std::string* text = std::get_if<std::string>(&cell)) {
    out.Text(row, column, *text, nullptr);
  }
}

void WriteSheet(Book& book, const Sheet& sheet) {
  SheetWriter out(book, sheet);
  const Table& table = sheet.table;
  const std::size_t columns = table.headings.size();
  if (columns > LXW_COL_MAX) {
    out.Fail("it would have " + std::to_string(columns) + " columns, more than the " +
             std::to_string(LXW_COL_MAX) + " of a sheet");
  }
  const lxw_row_t headerRows = WriteHeader(out, table);
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    const std::vector<TableCell>& cells = table.rows[row];
    for (std::size_t column = 0; column < cells.size(); ++column) {
      WriteCell(out, static_cast<lxw_row_t>(headerRows + row), static_cast<lxw_col_t>(column),
                cells[column]);
    }
  }
  const std::vector<double> widths = Widths(table);
  for (std::size_t column = 0; column < widths.size(); ++column) {
    out.Width(static_cast<lxw_col_t>(column), widths[column]);
  }
  out.Freeze(headerRows, static_cast<lxw_col_t>(table.keys));
}

}  // namespace

std::string WorkbookBytes(std::span<const Sheet> sheets) {
  const XlsxCalls& calls = LoadXlsxCalls(XlsxModulePath());
  // While the temporary file exists, a signal that would end the run
  // removes it first, so that none leaves it behind.
  const PrivateFile file;
  {
    const QuietStandardError quiet;
    Book book(calls, file);
    for (const Sheet& sheet : sheets) WriteSheet(book, sheet);
    book.Close();
  }
  return file.Bytes();
}

}  // namespace loadgraph::plot
