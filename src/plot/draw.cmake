# The layout of the page (pure: axes, ticks, point coordinates) and its
# drawing with cairo and pango.
add_library(loadgraph_plot_layout STATIC ${CMAKE_CURRENT_LIST_DIR}/layout.cpp
                                         ${CMAKE_CURRENT_LIST_DIR}/ticks.cpp)
target_include_directories(loadgraph_plot_layout PUBLIC ${PROJECT_SOURCE_DIR}/src)

add_library(loadgraph_plot_draw STATIC ${CMAKE_CURRENT_LIST_DIR}/picture.cpp
                                       ${CMAKE_CURRENT_LIST_DIR}/draw_page.cpp)
target_include_directories(loadgraph_plot_draw PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(loadgraph_plot_draw PUBLIC loadgraph_plot_layout
                                                 PkgConfig::LOADGRAPH_PANGOCAIRO)
