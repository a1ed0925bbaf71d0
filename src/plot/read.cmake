# The reader of reports: their text in code page 866 or UTF-8, and the two
# tables found in it.
add_library(loadgraph_plot_read STATIC
  ${CMAKE_CURRENT_LIST_DIR}/utf8.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_cells.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_reader.cpp)
target_include_directories(loadgraph_plot_read PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(loadgraph_plot_read PRIVATE loadgraph_cp866)

# The tables as CSV and the summary figures.
add_library(loadgraph_plot_tables STATIC
  ${CMAKE_CURRENT_LIST_DIR}/number_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/summary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/summary_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/csv_table.cpp)
target_include_directories(loadgraph_plot_tables PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(loadgraph_plot_tables PUBLIC loadgraph_plot_read)

# The command line and the safe writing of the output.
add_library(loadgraph_plot_cli STATIC
  ${CMAKE_CURRENT_LIST_DIR}/command_line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/output_file.cpp)
target_include_directories(loadgraph_plot_cli PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(loadgraph_plot_cli PRIVATE LOADGRAPH_VERSION="${PROJECT_VERSION}")

add_executable(loadgraph-plot ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(loadgraph-plot PRIVATE loadgraph_plot_cli loadgraph_plot_tables
                                             loadgraph_plot_read loadgraph_plot_draw)
set_target_properties(loadgraph-plot PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
