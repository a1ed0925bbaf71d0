# Tests of the reader of reports, the CSV and summary tables, the command
# line and the safe writing of the output.

# The study that the reader takes from a report, printed exactly.
add_executable(plot-study-values ${CMAKE_CURRENT_LIST_DIR}/tools/study_values.cpp)
target_link_libraries(plot-study-values PRIVATE loadgraph_plot_read)

find_package(Python3 COMPONENTS Interpreter REQUIRED)
# Reports of the four regions at the ends of the ranges, some with fields of
# asterisks, and the golden reports read back with the values shown.
add_test(NAME plot_read_back
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tools/read_check.py
                 $<TARGET_FILE:loadgraph> $<TARGET_FILE:report-values>
                 $<TARGET_FILE:plot-study-values> ${PROJECT_SOURCE_DIR}/tests/run/data)

# The tables as CSV, read back with Python's csv module, for every table and
# separator.
add_test(NAME plot_csv_read_back
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tools/csv_check.py
                 $<TARGET_FILE:loadgraph-plot>
                 $<TARGET_FILE:plot-study-values> ${PROJECT_SOURCE_DIR}/tests/run/data)

# Runs of the built loadgraph-plot on reports made for a test.
add_library(loadgraph_plot_test_run STATIC ${CMAKE_CURRENT_LIST_DIR}/plot_run.cpp)
target_link_libraries(loadgraph_plot_test_run PUBLIC loadgraph_install_command)

# Preloaded into loadgraph-plot to stop it in the middle of a write, or to
# make a write return 0. Built without the sanitizers: it only forwards to the
# C library, and the program's own runtime comes from the program.
add_library(plot-write-shim MODULE ${CMAKE_CURRENT_LIST_DIR}/tools/write_shim.cpp)
target_link_libraries(plot-write-shim PRIVATE ${CMAKE_DL_LIBS})
target_compile_options(plot-write-shim PRIVATE -fno-sanitize=all)
target_link_options(plot-write-shim PRIVATE -fno-sanitize=all)
set_target_properties(plot-write-shim PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY
                                                        ${PROJECT_BINARY_DIR})

# The reader's pieces, the summary figures and the command line, in process.
loadgraph_test(plot_parts_tests
  ${CMAKE_CURRENT_LIST_DIR}/report_cells_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/summary_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_line_tests.cpp)
target_link_libraries(plot_parts_tests PRIVATE loadgraph_plot_cli loadgraph_plot_tables
                                               loadgraph_plot_read loadgraph_plot_test_run)

# The output and the workbook's private file with their system calls
# failing one at a time, in process.
loadgraph_test(plot_file_calls_tests ${CMAKE_CURRENT_LIST_DIR}/file_calls_tests.cpp)
target_link_libraries(plot_file_calls_tests PRIVATE loadgraph_plot_cli loadgraph_plot_workbook
                                                    loadgraph_plot_files loadgraph_plot_test_run)

# Bad reports and the safety of the output, on the program itself.
loadgraph_test(plot_run_tests
  ${CMAKE_CURRENT_LIST_DIR}/report_faults_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/value_limits_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_forms_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shown_names_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/naming_run_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/output_safety_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/output_target_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/workbook_output_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/footer_run_tests.cpp)
target_link_libraries(plot_run_tests PRIVATE loadgraph_plot_test_run)
target_compile_definitions(plot_run_tests PRIVATE LOADGRAPH_VERSION="${PROJECT_VERSION}")
add_dependencies(plot_run_tests loadgraph-plot loadgraph plot-write-shim)

if(LOADGRAPH_GROFF_PROGRAM)
  loadgraph_test(plot_manual_page_tests ${CMAKE_CURRENT_LIST_DIR}/manual_page_tests.cpp)
  target_link_libraries(plot_manual_page_tests PRIVATE loadgraph_plot_cli loadgraph_plot_tables
                                                       loadgraph_plot_read loadgraph_plot_test_run)
  target_compile_definitions(plot_manual_page_tests PRIVATE
                             LOADGRAPH_GROFF="${LOADGRAPH_GROFF_PROGRAM}"
                             LOADGRAPH_VERSION="${PROJECT_VERSION}")
elseif("$ENV{CI}" STREQUAL "true")
  add_test(NAME plot_manual_page_needs_groff COMMAND sh -c "echo 'groff is missing'; exit 1")
endif()

set_tests_properties(plot_read_back plot_csv_read_back PROPERTIES LABELS "${LOADGRAPH_TEST_LABELS}")
