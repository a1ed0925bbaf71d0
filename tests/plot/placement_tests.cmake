# The placement of plants as the companion does it for its reports: the
# options, the tables and the summary lines in process, and the program
# itself on a report of the manual's worked example.
loadgraph_test(plot_placement_table_tests
  ${CMAKE_CURRENT_LIST_DIR}/placement_options_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/placement_tables_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/placement_run_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/finite_figures_tests.cpp)
target_link_libraries(plot_placement_table_tests PRIVATE loadgraph_plot_cli loadgraph_plot_workbook
                                                         loadgraph_plot_tables
                                                         loadgraph_plot_read loadgraph_plot_test_run)
add_dependencies(plot_placement_table_tests loadgraph-plot)
