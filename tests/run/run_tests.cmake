# Tests of the dialogue and of the whole program.

# The finished program as a user meets it: redirected, on a pseudo-terminal,
# and ending early; the whole byte streams of screen and report are compared.
loadgraph_test(e2e_tests LABEL e2e
  ${CMAKE_CURRENT_LIST_DIR}/e2e_harness.cpp
  ${CMAKE_CURRENT_LIST_DIR}/e2e_texts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/e2e_report_shape.cpp
  ${CMAKE_CURRENT_LIST_DIR}/e2e_redirected_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/e2e_early_end_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/e2e_report_target_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/e2e_command_line_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/e2e_terminal_test.cpp)
target_compile_definitions(e2e_tests PRIVATE LOADGRAPH_E2E_BUILD_DIR="${PROJECT_BINARY_DIR}"
                                             LOADGRAPH_E2E_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             LOADGRAPH_E2E_VERSION="${PROJECT_VERSION}")
# The tests run the program itself, so it must be built first.
add_dependencies(e2e_tests loadgraph)
