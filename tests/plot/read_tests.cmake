# Tests of the reader of reports, the CSV and summary tables, the command
# line and the safe writing of the output.

# The study that the reader takes from a report, printed exactly.
add_executable(plot-study-values ${CMAKE_CURRENT_LIST_DIR}/tools/study_values.cpp)
target_link_libraries(plot-study-values PRIVATE loadgraph_plot_read)
set_target_properties(plot-study-values PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_package(Python3 COMPONENTS Interpreter REQUIRED)
# Reports of the four regions at the ends of the ranges, some with fields of
# asterisks, and the golden reports read back with the values shown.
add_test(NAME plot_read_back
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tools/read_check.py
                 $<TARGET_FILE:loadgraph> $<TARGET_FILE:report-values>
                 $<TARGET_FILE:plot-study-values> ${PROJECT_SOURCE_DIR}/tests/run/data)
