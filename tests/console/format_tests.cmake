# Tests of the field formats, the number rendering and the screen formats.
loadgraph_test(format_writer_test ${CMAKE_CURRENT_LIST_DIR}/format_writer_test.cpp)
target_link_libraries(format_writer_test PRIVATE loadgraph_console_format)

loadgraph_test(render_number_test ${CMAKE_CURRENT_LIST_DIR}/render_number_test.cpp
               ${CMAKE_CURRENT_LIST_DIR}/render_probe_test.cpp)
target_link_libraries(render_number_test PRIVATE loadgraph_console_format)
target_compile_definitions(render_number_test PRIVATE
                           RENDER_PROBE="$<TARGET_FILE:render-probe>")
add_dependencies(render_number_test render-probe)

loadgraph_test(format_screens_test ${CMAKE_CURRENT_LIST_DIR}/format_screens_test.cpp
               ${CMAKE_CURRENT_LIST_DIR}/format_cp866_test.cpp
               ${CMAKE_CURRENT_LIST_DIR}/format_report_test.cpp)
target_link_libraries(format_screens_test PRIVATE loadgraph_console_format)

# The renderer on values read from standard input, for checks against exact
# arithmetic on many values.
add_executable(render-probe ${CMAKE_CURRENT_LIST_DIR}/render_probe.cpp)
target_link_libraries(render-probe PRIVATE loadgraph_console_format)
set_target_properties(render-probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# RenderFixed against an exact renderer of its own (rational arithmetic) on a
# large sample of float bit patterns, through render-probe.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME render_fixed_exact_sample
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tools/render_exact_check.py
                 $<TARGET_FILE:render-probe> --count 60000 --seed 20261230)
set_tests_properties(render_fixed_exact_sample PROPERTIES TIMEOUT 300)

# Constant formats written from their compile-time plans against the element
# walk of the same tables.
loadgraph_test(format_plan_test ${CMAKE_CURRENT_LIST_DIR}/format_plan_test.cpp)
target_link_libraries(format_plan_test PRIVATE loadgraph_console_format)
