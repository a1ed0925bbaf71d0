# The seeds and the regression cases of the fuzz targets of loadgraph-plot,
# each run through the checks the targets make, in the ordinary build (no
# fuzzer runtime).
set(LOADGRAPH_FUZZ_DIR ${PROJECT_SOURCE_DIR}/fuzz)
add_executable(plot-fuzz-replay ${LOADGRAPH_FUZZ_DIR}/plot_replay.cpp
                                ${LOADGRAPH_FUZZ_DIR}/plot_checks.cpp
                                ${LOADGRAPH_FUZZ_DIR}/plot_output_checks.cpp
                                ${LOADGRAPH_FUZZ_DIR}/plot_report_checks.cpp
                                ${LOADGRAPH_FUZZ_DIR}/plot_command_line_checks.cpp)
target_link_libraries(plot-fuzz-replay PRIVATE loadgraph_plot_cli loadgraph_plot_tables
                                               loadgraph_plot_read loadgraph_plot_layout
                                               loadgraph_cp866 loadgraph_test_support)

foreach(kind report command_line)
  add_test(NAME plot_fuzz_${kind}_replay
           COMMAND plot-fuzz-replay ${kind} ${LOADGRAPH_FUZZ_DIR}/corpus/plot_${kind}_fuzz
                   ${LOADGRAPH_FUZZ_DIR}/regressions/plot_${kind}_fuzz)
  set_tests_properties(plot_fuzz_${kind}_replay PROPERTIES LABELS "${LOADGRAPH_TEST_LABELS}")
endforeach()
