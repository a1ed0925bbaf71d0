# Tests of the workbook (.xlsx): read back with openpyxl against the CSV
# tables, its temporary file and its failures on the program itself, and its
# limits in process.

# openpyxl is Debian's python3-openpyxl, which belongs to Debian's own
# interpreter; the first python3 on PATH may be another one.
find_program(LOADGRAPH_DEBIAN_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
set(openpyxl_status 1)
if(LOADGRAPH_DEBIAN_PYTHON)
  execute_process(COMMAND ${LOADGRAPH_DEBIAN_PYTHON} -c "import openpyxl"
                  RESULT_VARIABLE openpyxl_status OUTPUT_QUIET ERROR_QUIET)
endif()
set(openpyxl_missing "/usr/bin/python3 with openpyxl is needed (Debian: python3-openpyxl)")
if(openpyxl_status EQUAL 0)
  add_test(NAME plot_xlsx_read_back
           COMMAND ${LOADGRAPH_DEBIAN_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/tools/xlsx_check.py
                   $<TARGET_FILE:loadgraph-plot> ${PROJECT_SOURCE_DIR}/tests/run/data)
elseif("$ENV{CI}" STREQUAL "true")
  add_test(NAME plot_xlsx_read_back COMMAND sh -c "echo '${openpyxl_missing} (CI=true)'; exit 1")
else()
  message(STATUS "plot_xlsx_read_back skips: ${openpyxl_missing}")
  add_test(NAME plot_xlsx_read_back COMMAND sh -c "echo '${openpyxl_missing}'; exit 77")
  set_tests_properties(plot_xlsx_read_back PROPERTIES SKIP_RETURN_CODE 77)
endif()
set_tests_properties(plot_xlsx_read_back PROPERTIES LABELS "${LOADGRAPH_TEST_LABELS}")

# The texts of cells, the column limit of a sheet, and what a workbook
# leaves of the process's signal mask and of its temporary folder.
loadgraph_test(plot_workbook_tests ${CMAKE_CURRENT_LIST_DIR}/workbook_parts_tests.cpp)
target_link_libraries(plot_workbook_tests PRIVATE loadgraph_plot_workbook)
