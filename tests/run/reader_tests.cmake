# Tests of the value reader.
loadgraph_test(read_value_tests ${CMAKE_CURRENT_SOURCE_DIR}/read_value_tests.cpp
               ${CMAKE_CURRENT_SOURCE_DIR}/reader_fake_keyboard.cpp)
target_link_libraries(read_value_tests PRIVATE loadgraph_reader)
loadgraph_test(read_corpus_tests ${CMAKE_CURRENT_SOURCE_DIR}/read_corpus_tests.cpp
               ${CMAKE_CURRENT_SOURCE_DIR}/reader_fake_keyboard.cpp)
target_link_libraries(read_corpus_tests PRIVATE loadgraph_reader)
target_compile_definitions(read_corpus_tests PRIVATE LOADGRAPH_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
