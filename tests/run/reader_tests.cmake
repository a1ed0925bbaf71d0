# Tests of the value reader.
loadgraph_test(read_value_tests ${CMAKE_CURRENT_SOURCE_DIR}/read_value_tests.cpp)
target_link_libraries(read_value_tests PRIVATE loadgraph_reader)
loadgraph_test(read_corpus_tests ${CMAKE_CURRENT_SOURCE_DIR}/read_corpus_tests.cpp)
target_link_libraries(read_corpus_tests PRIVATE loadgraph_reader)
target_compile_definitions(read_corpus_tests PRIVATE LOADGRAPH_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# read-probe: the reader on standard input through the console's keyboard
# line layer, for checking it on large corpora.
add_executable(read-probe ${CMAKE_CURRENT_SOURCE_DIR}/read_probe.cpp)
target_link_libraries(read-probe PRIVATE loadgraph_reader loadgraph_console_units)
set_target_properties(read-probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

loadgraph_test(read_probe_tests ${CMAKE_CURRENT_SOURCE_DIR}/read_probe_tests.cpp)
add_dependencies(read_probe_tests read-probe)
target_compile_definitions(read_probe_tests PRIVATE READ_PROBE_PATH="$<TARGET_FILE:read-probe>"
                                                    LOADGRAPH_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

loadgraph_test(read_locale_tests ${CMAKE_CURRENT_SOURCE_DIR}/read_locale_tests.cpp)
target_link_libraries(read_locale_tests PRIVATE loadgraph_reader)

# Every finite float read back from its shortest and its nine-digit text: a
# few million random patterns in the suite, all of them under the label
# exhaustive (ctest --preset exhaustive).
add_executable(read-value-check ${CMAKE_CURRENT_SOURCE_DIR}/read_value_check.cpp)
target_link_libraries(read-value-check PRIVATE loadgraph_reader loadgraph_test_support)
set_target_properties(read-value-check PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
loadgraph_float_check(read_value read-value-check 2000000)
