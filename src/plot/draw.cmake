# The layout of the page and its drawing with cairo and pango.
add_library(loadgraph_plot_draw STATIC ${CMAKE_CURRENT_LIST_DIR}/picture.cpp)
target_include_directories(loadgraph_plot_draw PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(loadgraph_plot_draw PUBLIC PkgConfig::LOADGRAPH_PANGOCAIRO)
