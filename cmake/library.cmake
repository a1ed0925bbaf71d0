# The one way a library or a program of src/ is declared: its sources, the
# headers it stands for and the libraries it links, named once. Each call
# also writes a line of ${LOADGRAPH_LINKS_FILE}, which the layers test reads
# to check every target's links against src/LAYERS, as it checks includes.
#
#   loadgraph_library(NAME [MODULE | WHOLE] [SOURCES file.cpp ...] [HEADERS file.h ...]
#                     [LINKS target ...] [PRIVATE_LINKS target ...])
#   loadgraph_program(NAME [FOLDER folder] SOURCES file.cpp ... [LINKS target ...])
#
# Files are named in the folder of the calling CMakeLists.txt, the library's
# folder of src/ (or in full); a library is made of them in full paths, for
# the fuzz targets that compile them again. A library without SOURCES is one of
# headers alone (INTERFACE); LINKS are then what its headers need. Of a
# library with sources, the headers it stands for are those of its sources
# (a header and its source share a name) and the HEADERS given. A program
# declared outside its folder (loadgraph, whose main.cpp is src/'s) names
# it with FOLDER. A MODULE is a shared object that a program loads with
# dlopen and nothing links: its links are its own (PRIVATE_LINKS). A WHOLE
# library is object files that each target linking it, directly or through
# another library, links whole: a member of an archive whose functions no
# file of the link names (the dynamic linker binds other libraries' calls
# to them) would be left out.
set(LOADGRAPH_LINKS_FILE ${PROJECT_BINARY_DIR}/loadgraph-links.txt)
file(WRITE ${LOADGRAPH_LINKS_FILE}
     "# target folder headers=... links=..., written by cmake/library.cmake\n")

# The folder of src/ that the calling CMakeLists.txt is in ("." for src/).
function(loadgraph_folder out)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  if(folder STREQUAL "")
    set(folder ".")
  endif()
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

# Notes the target's line: its folder, the headers it stands for and the
# project's libraries it links (another library, such as cairo, is not
# the layers' business, nor one declared outside src/, such as the headers
# of toml++: a target already declared without this function).
function(loadgraph_note_links name folder headers links)
  set(own "")
  foreach(link IN LISTS links)
    if(link MATCHES "^loadgraph_")
      if(TARGET ${link})
        get_target_property(declared ${link} LOADGRAPH_DECLARED)
        if(NOT declared)
          continue()
        endif()
      endif()
      list(APPEND own ${link})
    endif()
  endforeach()
  list(JOIN headers "," header_text)
  list(JOIN own "," link_text)
  file(APPEND ${LOADGRAPH_LINKS_FILE}
       "${name} ${folder} headers=${header_text} links=${link_text}\n")
endfunction()

function(loadgraph_library name)
  cmake_parse_arguments(PARSE_ARGV 1 lib "MODULE;WHOLE" "" "SOURCES;HEADERS;LINKS;PRIVATE_LINKS")
  loadgraph_folder(folder)
  set(headers "")
  foreach(header IN LISTS lib_HEADERS)
    list(APPEND headers ${folder}/${header})
  endforeach()
  if(NOT lib_SOURCES)
    list(TRANSFORM lib_HEADERS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    add_library(${name} INTERFACE)
    target_sources(${name} INTERFACE FILE_SET HEADERS BASE_DIRS ${PROJECT_SOURCE_DIR}/src
                                     FILES ${lib_HEADERS})
    target_link_libraries(${name} INTERFACE ${lib_LINKS})
  else()
    set(sources "")
    foreach(source IN LISTS lib_SOURCES)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
      list(APPEND sources ${source})
      cmake_path(REPLACE_EXTENSION source ".h" OUTPUT_VARIABLE header)
      if(EXISTS ${header})
        file(RELATIVE_PATH header ${PROJECT_SOURCE_DIR}/src ${header})
        list(APPEND headers ${header})
      endif()
    endforeach()
    if(lib_MODULE)
      add_library(${name} MODULE ${sources})
      target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
      target_link_libraries(${name} PRIVATE ${lib_LINKS} ${lib_PRIVATE_LINKS})
    elseif(lib_WHOLE)
      add_library(${name}_objects OBJECT ${sources})
      target_include_directories(${name}_objects PRIVATE ${PROJECT_SOURCE_DIR}/src)
      target_link_libraries(${name}_objects PRIVATE ${lib_LINKS} ${lib_PRIVATE_LINKS})
      add_library(${name} INTERFACE)
      target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
      target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects> ${lib_LINKS})
    else()
      add_library(${name} STATIC ${sources})
      target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
      target_link_libraries(${name} PUBLIC ${lib_LINKS} PRIVATE ${lib_PRIVATE_LINKS})
    endif()
  endif()
  set_target_properties(${name} PROPERTIES LOADGRAPH_DECLARED ON)
  loadgraph_note_links(${name} ${folder} "${headers}" "${lib_LINKS};${lib_PRIVATE_LINKS}")
endfunction()

function(loadgraph_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "" "FOLDER" "SOURCES;LINKS")
  if(program_FOLDER)
    set(folder ${program_FOLDER})
  else()
    loadgraph_folder(folder)
  endif()
  add_executable(${name} ${program_SOURCES})
  target_link_libraries(${name} PRIVATE ${program_LINKS})
  loadgraph_note_links(${name} ${folder} "" "${program_LINKS}")
endfunction()
