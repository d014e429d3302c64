# The two kinds of target outside tests/: a folder's library, and a program.

# morva_library([USES library...])
# Makes the current folder a library, named by its path (design/common is design_common).
function(morva_library)
  cmake_parse_arguments(arg "" "" USES ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${folder})
  file(GLOB files CONFIGURE_DEPENDS *.cpp *.h)

  set(visible ${folder})
  foreach(used IN LISTS arg_USES)
    get_target_property(folders ${used} VISIBLE_FOLDERS)
    list(APPEND visible ${folders})
  endforeach()
  morva_check_includes("${files}" "${visible}")

  list(FILTER files EXCLUDE REGEX "_main\\.cpp$")
  add_library(${name} STATIC ${files})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_USES})
  set_target_properties(${name} PROPERTIES VISIBLE_FOLDERS "${visible}")
  set(folder_library ${name} PARENT_SCOPE)
endfunction()

# Includes run one way: a file may include only from its own folder and those that it uses.
function(morva_check_includes files visible)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include \"")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^#include \"(.*)/[^/]*\".*" "\\1" folder "${include}")
      if(NOT folder IN_LIST visible)
        message(SEND_ERROR "${file}: ${include} reaches outside the libraries that it uses")
      endif()
    endforeach()
  endforeach()
endfunction()

# morva_programs(name...)
# Builds each program from <name>_main.cpp and the current folder's library.
function(morva_programs)
  foreach(name IN LISTS ARGN)
    add_executable(${name}_program ${name}_main.cpp)
    target_link_libraries(${name}_program PRIVATE ${folder_library})
    set_target_properties(${name}_program PROPERTIES
      OUTPUT_NAME ${name} RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    install(TARGETS ${name}_program)
    set_property(GLOBAL APPEND PROPERTY MORVA_PROGRAMS ${name}_program)
  endforeach()
endfunction()
