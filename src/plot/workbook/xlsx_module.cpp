// The module that links libxlsxwriter: loaded only by a run that writes a
// workbook, it hands out the table of the library's functions.
#include "plot/workbook/xlsx_calls.h"

namespace {

const loadgraph::plot::XlsxCalls kCalls = {
    .newWorkbook = &workbook_new_opt,
    .addFormat = &workbook_add_format,
    .setBold = &format_set_bold,
    .setAlign = &format_set_align,
    .setNumberFormat = &format_set_num_format,
    .addWorksheet = &workbook_add_worksheet,
    .writeString = &worksheet_write_string,
    .writeNumber = &worksheet_write_number,
    .mergeRange = &worksheet_merge_range,
    .setColumn = &worksheet_set_column,
    .freezePanes = &worksheet_freeze_panes,
    .closeWorkbook = &workbook_close,
    .freeWorkbook = &lxw_workbook_free,
    .errorText = &lxw_strerror,
};

}  // namespace

extern "C" [[gnu::visibility("default")]] const loadgraph::plot::XlsxCalls*
loadgraph_plot_xlsx_calls() {
  return &kCalls;
}
