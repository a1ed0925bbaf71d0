add_library(loadgraph_reader INTERFACE)
target_include_directories(loadgraph_reader INTERFACE ${PROJECT_SOURCE_DIR}/src)
