# Installation and packaging rules (bin/loadgraph, its manual page, the Debian package).
include(GNUInstallDirs)

install(TARGETS loadgraph RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/doc/loadgraph.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Debian package: `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME loadgraph)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "loadgraph maintainers")
set(CPACK_PACKAGE_CONTACT "loadgraph maintainers <loadgraph@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "annual and daily load graphs of a power interconnection")
set(CPACK_PACKAGE_DESCRIPTION
    "loadgraph asks for the region of an electric power interconnection, its annual\n"
    "maximum load and the number of hours of use of that maximum, and writes a report\n"
    "of two tables: the maximum and average load of each month, and the hourly loads\n"
    "of a winter and a summer day with their integral curves.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})

set(CPACK_DEBIAN_PACKAGE_NAME loadgraph)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The architecture comes from `dpkg --print-architecture`, the dependencies
# from dpkg-shlibdeps run on the packaged program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The package holds the program alone; loadgraph-plot is the component "plot".
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
# The package carries the manual page gzip-compressed (with the maximum level and
# no name or time stamp), as Debian wants; a plain `cmake --install` leaves it as
# it is. The script runs on the staging folder, after the install step of the
# package and before the archive is made.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CPackCompressManPages.cmake @ONLY CONTENT [==[
if(CPACK_GENERATOR STREQUAL "DEB")
  file(GLOB_RECURSE pages "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.[1-9]")
  list(FILTER pages INCLUDE REGEX "/man/man[1-9]/[^/]+$")
  foreach(page IN LISTS pages)
    execute_process(COMMAND gzip -9nf "${page}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "gzip failed on ${page}: ${status}")
    endif()
  endforeach()
endif()
]==])
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/CPackCompressManPages.cmake)

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "\\\\.swp$" "/__pycache__/")

include(CPack)
