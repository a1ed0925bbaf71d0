# Units and channels, the record layer, the keyboard line layer, the report
# file and the devices, the run's diagnostics and the platform calls.
add_library(loadgraph_console_units STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/platform.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/cp866_utf8.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/run_diagnostic.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/record_layer.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/keyboard_channel.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/device_names.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/report_name.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/unit_connect.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/units.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/end_of_run.cpp)
target_include_directories(loadgraph_console_units PUBLIC ${PROJECT_SOURCE_DIR}/src)
# No exceptions or run-time type data are needed by the layer, and none of
# its code may run before main.
target_compile_options(loadgraph_console_units PRIVATE -fno-exceptions -fno-rtti)
