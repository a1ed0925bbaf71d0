# The free-form value reader: finds one value in the keyboard lines and
# converts it to a 32-bit integer or a single-precision real.
add_library(loadgraph_reader STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/read_value.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/value_scanner.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/integer_conversion.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/real_conversion.cpp)
target_include_directories(loadgraph_reader PUBLIC ${PROJECT_SOURCE_DIR}/src)
