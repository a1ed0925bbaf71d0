# The two report tables written from a study.
add_library(loadgraph_report STATIC ${CMAKE_CURRENT_LIST_DIR}/report_tables.cpp)
target_include_directories(loadgraph_report PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(loadgraph_report PUBLIC loadgraph_study loadgraph_console_format loadgraph_calc)
