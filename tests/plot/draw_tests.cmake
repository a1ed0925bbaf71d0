# Tests of the page's layout (pure) and of its drawing (PNG, SVG, PDF).
loadgraph_test(plot_layout_tests ${CMAKE_CURRENT_LIST_DIR}/layout_tests.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/placement_page_tests.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/axes_tests.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/level_areas_tests.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/footer_tests.cpp)
target_link_libraries(plot_layout_tests PRIVATE loadgraph_plot_layout loadgraph_install_command)

loadgraph_test(plot_draw_tests ${CMAKE_CURRENT_LIST_DIR}/draw_tests.cpp
                                ${CMAKE_CURRENT_LIST_DIR}/fontconfig_leaks.cpp)
target_link_libraries(plot_draw_tests PRIVATE loadgraph_plot_draw)


# The pages of a planned study: their layout, and drawn as PNG and PDF.
loadgraph_test(plot_plan_pages_tests ${CMAKE_CURRENT_LIST_DIR}/plan_pages_tests.cpp)
target_link_libraries(plot_plan_pages_tests PRIVATE loadgraph_plot_layout loadgraph_plot_recover)
loadgraph_test(plot_plan_picture_tests ${CMAKE_CURRENT_LIST_DIR}/plan_picture_tests.cpp
                                        ${CMAKE_CURRENT_LIST_DIR}/fontconfig_leaks.cpp)
target_link_libraries(plot_plan_picture_tests PRIVATE loadgraph_plot_draw loadgraph_plot_recover)
loadgraph_test(plot_mix_pages_tests ${CMAKE_CURRENT_LIST_DIR}/mix_pages_tests.cpp)
target_link_libraries(plot_mix_pages_tests PRIVATE loadgraph_plot_draw loadgraph_plot_recover)
