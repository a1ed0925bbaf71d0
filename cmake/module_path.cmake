# Run by the installation of loadgraph-plot, after the program and the
# workbook writer's module are in place: writes the module's absolute
# installed path into the program's section .loadgraph_xlsx_module, which
# the build filled with the path of the build folder's module, so that the
# installed program loads the installed module and nothing else. The path is
# that of the prefix (under DESTDIR the program is staged, and the path is
# where it will be); the section keeps its size, the path padded with
# spaces.
#
# Set by the caller: loadgraph_program and loadgraph_module (relative to the
# prefix), loadgraph_objcopy, and loadgraph_scratch (a folder for the
# section's new bytes).
set(loadgraph_section .loadgraph_xlsx_module)
set(loadgraph_section_size 4096)

cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE loadgraph_prefix)
set(loadgraph_path "${loadgraph_prefix}/${loadgraph_module}")
cmake_path(NORMAL_PATH loadgraph_path)
string(LENGTH "${loadgraph_path}" loadgraph_length)
if(NOT loadgraph_length LESS loadgraph_section_size)
  message(FATAL_ERROR "the installed module's path is longer than ${loadgraph_section_size} "
                      "bytes: ${loadgraph_path}")
endif()
math(EXPR loadgraph_padding "${loadgraph_section_size} - ${loadgraph_length}")
string(REPEAT " " ${loadgraph_padding} loadgraph_spaces)

# A file of its own for each installed program: installations may run at
# the same time.
set(loadgraph_installed "$ENV{DESTDIR}${loadgraph_prefix}/${loadgraph_program}")
string(MD5 loadgraph_key "${loadgraph_installed}")
set(loadgraph_bytes "${loadgraph_scratch}/module-path-${loadgraph_key}")
file(WRITE "${loadgraph_bytes}" "${loadgraph_path}${loadgraph_spaces}")
execute_process(
  COMMAND "${loadgraph_objcopy}" --update-section "${loadgraph_section}=${loadgraph_bytes}"
          "${loadgraph_installed}"
  RESULT_VARIABLE loadgraph_status)
file(REMOVE "${loadgraph_bytes}")
if(NOT loadgraph_status EQUAL 0)
  message(FATAL_ERROR "cannot write the module's path into ${loadgraph_installed}: "
                      "${loadgraph_status}")
endif()
