# Field formats, number rendering and the screen formats of the dialogue.
add_library(loadgraph_console_format STATIC
  ${CMAKE_CURRENT_LIST_DIR}/format_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_number.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_formats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_formats.cpp)
target_include_directories(loadgraph_console_format PUBLIC ${PROJECT_SOURCE_DIR}/src)
