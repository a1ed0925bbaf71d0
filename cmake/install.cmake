# Installation and packaging rules (bin/loadgraph, its manual page, the
# copyright file and the changelog, the Debian package).
include(GNUInstallDirs)

# What every package of this source carries in share/doc/<package>: the
# machine-readable copyright file and the changelog (compressed in the
# package, below). A further package (a CPack component) calls this with its
# own name and component.
function(loadgraph_package_docs package)
  cmake_parse_arguments(PARSE_ARGV 1 docs "" "COMPONENT" "")
  set(component)
  if(docs_COMPONENT)
    set(component COMPONENT ${docs_COMPONENT})
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/doc/copyright ${PROJECT_SOURCE_DIR}/doc/changelog
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} ${component})
endfunction()

install(TARGETS loadgraph RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/doc/loadgraph.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
loadgraph_package_docs(loadgraph)

# loadgraph-plot with its manual page and documents: the component "plot",
# packaged on its own.
if(LOADGRAPH_PLOT)
  install(TARGETS loadgraph-plot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT plot)
  # The workbook writer's module in a private folder, and the installed
  # program's section that names the module rewritten with its installed
  # path (the build's program names the module of the build folder). The
  # folder is two levels below lib/: CPack would run ldconfig on installing
  # and removing a package with a shared object directly in lib/ or one
  # level down, where a module that nothing links need not be.
  set(LOADGRAPH_PLOT_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/loadgraph-plot/modules)
  install(TARGETS loadgraph_plot_xlsx LIBRARY DESTINATION ${LOADGRAPH_PLOT_MODULE_DIR}
          COMPONENT plot)
  # A program installed, its section rewritten to name the installed module.
  function(loadgraph_install_module_path program)
    install(CODE "set(loadgraph_program \"${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${program}>\")
                  set(loadgraph_module \"${LOADGRAPH_PLOT_MODULE_DIR}/$<TARGET_FILE_NAME:loadgraph_plot_xlsx>\")
                  set(loadgraph_objcopy \"${CMAKE_OBJCOPY}\")
                  set(loadgraph_scratch \"${PROJECT_BINARY_DIR}\")
                  include(\"${PROJECT_SOURCE_DIR}/cmake/module_path.cmake\")"
            COMPONENT plot)
  endfunction()
  loadgraph_install_module_path(loadgraph-plot)
  install(FILES ${PROJECT_SOURCE_DIR}/doc/loadgraph-plot.1
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT plot)
  loadgraph_package_docs(loadgraph-plot COMPONENT plot)
  # loadgraph-plan, built with loadgraph-plot's libraries, is in its package.
  if(LOADGRAPH_PLAN)
    install(TARGETS loadgraph-plan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT plot)
    # It writes workbooks with the same module, named in the same section.
    loadgraph_install_module_path(loadgraph-plan)
    install(FILES ${PROJECT_SOURCE_DIR}/doc/loadgraph-plan.1
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT plot)
  endif()
endif()

# Debian package: `cpack -G DEB` in the build folder. Whoever packages it
# names themselves at configure time: -DLOADGRAPH_MAINTAINER="Name <address>".
set(LOADGRAPH_MAINTAINER "loadgraph maintainers <loadgraph@example.org>"
    CACHE STRING "Maintainer of the Debian package, as Name <address>")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME loadgraph)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "loadgraph maintainers")
set(CPACK_PACKAGE_CONTACT "${LOADGRAPH_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "annual and daily load graphs of a power interconnection")
# One element a line of the control file's description (at most 80 columns).
set(CPACK_PACKAGE_DESCRIPTION
    "loadgraph asks for the region of an electric power interconnection,\n"
    "its annual maximum load and the number of hours of use of that\n"
    "maximum, and writes a report of two tables: the maximum and average\n"
    "load of each month, and the hourly loads of a winter and a summer day\n"
    "with their integral curves.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})

set(CPACK_DEBIAN_PACKAGE_NAME loadgraph)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LOADGRAPH_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The printer devices hand the report to lp.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS cups-client)
# The architecture comes from `dpkg --print-architecture`, the dependencies
# from dpkg-shlibdeps run on the packaged program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The script runs on the staging folder, after the install step of the
# package and before the archive is made. It gzip-compresses the manual pages
# and the changelogs (with the maximum level and no name or time stamp), and
# removes the compiler's .comment and .note sections from the stripped
# programs, as Debian wants them; a plain `cmake --install` leaves them as
# they are.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CPackDebianStaging.cmake @ONLY CONTENT [==[
if(CPACK_GENERATOR STREQUAL "DEB")
  file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
  foreach(file IN LISTS staged)
    if(IS_SYMLINK "${file}")
      continue()
    endif()
    if(file MATCHES "/man/man[1-9]/[^/]+\\.[1-9]$" OR file MATCHES "/share/doc/[^/]+/changelog$")
      execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE status)
    else()
      file(READ "${file}" magic LIMIT 4 HEX)
      if(NOT magic STREQUAL "7f454c46")
        continue()
      endif()
      execute_process(COMMAND "@CMAKE_STRIP@" --remove-section=.comment --remove-section=.note
                              "${file}" RESULT_VARIABLE status)
    endif()
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "preparing ${file} for the package failed: ${status}")
    endif()
  endforeach()
endif()
]==])
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/CPackDebianStaging.cmake)

# With loadgraph-plot built, each component is a package of its own:
# loadgraph (the install rules without a component) and loadgraph-plot, whose
# libraries (cairo, pango, libxlsxwriter) dpkg-shlibdeps finds and which
# wants the fonts it draws with. A
# component package takes its description, summary line first, from its own
# variable; the common summary is then left at CPack's default, which is
# never put in front of it.
if(LOADGRAPH_PLOT)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL Unspecified plot)
  set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME loadgraph)
  set(CPACK_DEBIAN_UNSPECIFIED_DESCRIPTION
      "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n${CPACK_PACKAGE_DESCRIPTION}")
  unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
  set(CPACK_DEBIAN_PLOT_PACKAGE_NAME loadgraph-plot)
  set(CPACK_DEBIAN_PLOT_PACKAGE_SOURCE loadgraph)
  set(CPACK_DEBIAN_PLOT_PACKAGE_RECOMMENDS fonts-dejavu-core)
  set(CPACK_DEBIAN_PLOT_PACKAGE_SUGGESTS loadgraph)
  set(CPACK_DEBIAN_PLOT_DESCRIPTION
      "pictures and spreadsheet tables of loadgraph reports\n"
      "loadgraph-plot reads the reports that loadgraph writes and draws the\n"
      "annual graph, the winter and summer daily graphs and their integral\n"
      "curves on one page (PDF, PNG or SVG), writes their tables as CSV or as\n"
      "a workbook (XLSX) for spreadsheets, or prints the summary figures of\n"
      "several studies side by side. loadgraph-plan builds every day of the\n"
      "year of the studies of a plan file, places its plants in them and\n"
      "writes the monthly balance of capacity and energy.")
  string(JOIN "" CPACK_DEBIAN_PLOT_DESCRIPTION ${CPACK_DEBIAN_PLOT_DESCRIPTION})
endif()

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "\\\\.swp$" "/__pycache__/")

include(CPack)
