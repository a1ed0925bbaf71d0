# loadgraph-plot and its manual page, installed as the component "plot".
include(GNUInstallDirs)
install(TARGETS loadgraph-plot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT plot)
install(FILES ${PROJECT_SOURCE_DIR}/doc/loadgraph-plot.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT plot)
