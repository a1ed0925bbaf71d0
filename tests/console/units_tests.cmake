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
