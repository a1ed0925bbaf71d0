add_library(loadgraph_report INTERFACE)
target_include_directories(loadgraph_report INTERFACE ${PROJECT_SOURCE_DIR}/src)
