# The probe that tests run as a child to watch the real console layer.
add_executable(console-probe ${CMAKE_CURRENT_SOURCE_DIR}/console_probe.cpp)
target_link_libraries(console-probe PRIVATE loadgraph_console_units)
set_target_properties(console-probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

loadgraph_test(units_record_tests ${CMAKE_CURRENT_SOURCE_DIR}/record_layer_tests.cpp)
target_link_libraries(units_record_tests PRIVATE loadgraph_console_units)

loadgraph_test(keyboard_tests ${CMAKE_CURRENT_SOURCE_DIR}/keyboard_tests.cpp)
target_link_libraries(keyboard_tests PRIVATE loadgraph_console_units)

loadgraph_test(diagnostic_tests ${CMAKE_CURRENT_SOURCE_DIR}/diagnostic_tests.cpp)
target_link_libraries(diagnostic_tests PRIVATE loadgraph_console_units)

loadgraph_test(units_cp866_tests ${CMAKE_CURRENT_SOURCE_DIR}/units_cp866_tests.cpp)
target_link_libraries(units_cp866_tests PRIVATE loadgraph_console_units)

loadgraph_test(device_names_tests ${CMAKE_CURRENT_SOURCE_DIR}/device_names_tests.cpp)
target_link_libraries(device_names_tests PRIVATE loadgraph_console_units)

# Runs of the probe on files, pipes and a pseudo-terminal.
add_library(units_probe_support STATIC ${CMAKE_CURRENT_SOURCE_DIR}/units_probe_run.cpp)
target_include_directories(units_probe_support PUBLIC ${PROJECT_SOURCE_DIR}/tests)

loadgraph_test(channel_probe_tests ${CMAKE_CURRENT_SOURCE_DIR}/channel_probe_tests.cpp)
target_link_libraries(channel_probe_tests PRIVATE units_probe_support)
add_dependencies(channel_probe_tests console-probe)

loadgraph_test(diagnostic_probe_tests ${CMAKE_CURRENT_SOURCE_DIR}/diagnostic_probe_tests.cpp)
target_link_libraries(diagnostic_probe_tests PRIVATE units_probe_support)
add_dependencies(diagnostic_probe_tests console-probe)

loadgraph_test(keyboard_terminal_tests ${CMAKE_CURRENT_SOURCE_DIR}/keyboard_terminal_tests.cpp)
target_link_libraries(keyboard_terminal_tests PRIVATE units_probe_support)
add_dependencies(keyboard_terminal_tests console-probe)

loadgraph_test(units_end_of_run_tests ${CMAKE_CURRENT_SOURCE_DIR}/units_end_of_run_tests.cpp)
target_link_libraries(units_end_of_run_tests PRIVATE loadgraph_console_units)
