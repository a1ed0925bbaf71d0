#pragma once

#include <xlsxwriter.h>

#include <string>

namespace loadgraph::plot {

// The functions of libxlsxwriter that the workbook is written with. The
// library, and the libraries it needs (compression, cryptography), take
// some milliseconds to load and relocate, which every run would pay; so the
// program does not link it, and a run that writes a workbook loads it
// through a small module of this build, linked with it, that hands out this
// table. Both sides take the types from the library's header.
struct XlsxCalls {
  decltype(&workbook_new_opt) newWorkbook;
  decltype(&workbook_add_format) addFormat;
  decltype(&format_set_bold) setBold;
  decltype(&format_set_align) setAlign;
  decltype(&format_set_num_format) setNumberFormat;
  decltype(&workbook_add_worksheet) addWorksheet;
  decltype(&worksheet_write_string) writeString;
  decltype(&worksheet_write_number) writeNumber;
  decltype(&worksheet_merge_range) mergeRange;
  decltype(&worksheet_set_column) setColumn;
  decltype(&worksheet_freeze_panes) freezePanes;
  decltype(&workbook_close) closeWorkbook;
  decltype(&lxw_workbook_free) freeWorkbook;
  decltype(&lxw_strerror) errorText;
};

// The name of the module's one function, which returns its table:
// extern "C" const XlsxCalls* loadgraph_plot_xlsx_calls(void).
inline constexpr char kXlsxCallsSymbol[] = "loadgraph_plot_xlsx_calls";

// The absolute path of the module that this program loads: the module of
// the build folder, and of an installed program the installed module.
std::string XlsxModulePath();

// The module at `path` loaded (once for each path) and its table. Throws
// WorkbookError when it cannot be loaded or has no table.
const XlsxCalls& LoadXlsxCalls(const std::string& path);

}  // namespace loadgraph::plot
