# Tests of the report tables.
loadgraph_test(report_tables_test ${CMAKE_CURRENT_LIST_DIR}/report_tables_test.cpp)
target_link_libraries(report_tables_test PRIVATE loadgraph_report loadgraph_calc)
target_compile_definitions(report_tables_test PRIVATE
                           REPORT_DATA_DIR="${CMAKE_CURRENT_LIST_DIR}/data")

# The values a study prints, as bit patterns, for the report generator.
add_executable(report-values ${CMAKE_CURRENT_LIST_DIR}/tools/report_values.cpp)
target_include_directories(report-values PRIVATE ${PROJECT_SOURCE_DIR}/src
                                                 ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(report-values PRIVATE loadgraph_calc)
set_target_properties(report-values PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The golden report files must still be what the generator builds from the
# pictures and the current values.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME report_golden_current
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tools/report_golden.py check
                 $<TARGET_FILE:report-values> ${CMAKE_CURRENT_LIST_DIR}/data)
set_tests_properties(report_golden_current PROPERTIES LABELS unit)

# The tables are written without heap allocation.
loadgraph_test(report_no_alloc_test ${CMAKE_CURRENT_LIST_DIR}/report_no_alloc_test.cpp)
target_link_libraries(report_no_alloc_test PRIVATE loadgraph_report loadgraph_calc)
