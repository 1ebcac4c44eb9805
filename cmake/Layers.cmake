# Project-wide warning set; applied per target so system headers stay quiet.
function(elements_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor)
endfunction()

# Each layer sees only its own folder and, through its links, the layers below. The include root of a
# layer is a build folder holding one link to the layer's source folder, so `#include "game/..."` from
# the engine fails to compile instead of quietly reaching upwards.
function(elements_layer_includes target layer)
  set(root "${CMAKE_BINARY_DIR}/include-roots/${layer}")
  if(NOT EXISTS "${root}/${layer}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${layer}" "${root}/${layer}" SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()

# A layer library from every source under the calling folder, linked to the layers it builds on.
function(elements_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources} ${CMAKE_SOURCE_DIR}/cmake/layer.cpp)
  elements_layer_includes(${name} ${name})
  elements_warnings(${name})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
