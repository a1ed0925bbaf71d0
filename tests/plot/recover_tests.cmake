# The inputs of reports found again, on reports that the program writes.
loadgraph_test(plot_recovery_tests ${CMAKE_CURRENT_LIST_DIR}/recovery_tests.cpp)
target_link_libraries(plot_recovery_tests PRIVATE loadgraph_plot_recover loadgraph_plot_read
                                                  loadgraph_calc loadgraph_plot_test_run)
add_dependencies(plot_recovery_tests loadgraph)

# The studies named, their loads beyond the model's limits and the summary's
# annual figures, on reports that the program writes.
loadgraph_test(plot_naming_tests ${CMAKE_CURRENT_LIST_DIR}/naming_tests.cpp)
target_link_libraries(plot_naming_tests PRIVATE loadgraph_plot_recover loadgraph_plot_tables
                                                loadgraph_plot_read loadgraph_plot_test_run)
add_dependencies(plot_naming_tests loadgraph)
