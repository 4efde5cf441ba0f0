# Every .cpp under the folders, a program's main.cpp aside.
function(pinepaw_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(pinepaw_precompile target)
  if(PINEPAW_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/common_headers.h ${ARGN})
  endif()
endfunction()

# A layer sees only its own folders of src/ and those of the layers it uses, so a wrong include fails the build.
# Layers are object libraries because templates and scenes register themselves, which an archive would drop.
function(pinepaw_layer name)
  cmake_parse_arguments(LAYER "" "USES" "FOLDERS" ${ARGN})
  set(view ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${view})
  foreach(folder ${LAYER_FOLDERS})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  list(TRANSFORM LAYER_FOLDERS PREPEND src/)
  pinepaw_sources(sources ${LAYER_FOLDERS})
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC ${LAYER_USES})
  pinepaw_precompile(${name})
endfunction()

# An executable that holds the whole game.
function(pinepaw_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE platform rules content app CLI11::CLI11)
  add_dependencies(${name} assets)
endfunction()
