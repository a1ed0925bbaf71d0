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

set(replayed report command_line)
set(target_report plot_report_fuzz)
set(target_command_line plot_command_line_fuzz)
set(target_plan plan_file_fuzz)
# The plan reader of loadgraph-plan, where that is built.
if(LOADGRAPH_PLAN)
  target_sources(plot-fuzz-replay PRIVATE ${LOADGRAPH_FUZZ_DIR}/plan_checks.cpp)
  target_link_libraries(plot-fuzz-replay PRIVATE loadgraph_plan_file loadgraph_utf8)
  target_compile_definitions(plot-fuzz-replay PRIVATE LOADGRAPH_PLAN_CHECKS)
  list(APPEND replayed plan)
endif()
foreach(kind ${replayed})
  add_test(NAME plot_fuzz_${kind}_replay
           COMMAND plot-fuzz-replay ${kind} ${LOADGRAPH_FUZZ_DIR}/corpus/${target_${kind}}
                   ${LOADGRAPH_FUZZ_DIR}/regressions/${target_${kind}})
  set_tests_properties(plot_fuzz_${kind}_replay PROPERTIES LABELS "${LOADGRAPH_TEST_LABELS}")
endforeach()
