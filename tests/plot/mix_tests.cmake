# The thermal mix of a plan's studies: its tables and summary lines in
# process.
loadgraph_test(plot_mix_table_tests ${CMAKE_CURRENT_LIST_DIR}/mix_tables_tests.cpp)
target_link_libraries(plot_mix_table_tests PRIVATE loadgraph_plot_tables)
