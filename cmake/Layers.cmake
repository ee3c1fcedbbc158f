# Sources are found by folder, so that a feature never has to edit a shared list.
function(verdona_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
  # A folder named after a library that is not installed, such as postgres, is left out.
  foreach(file IN LISTS files)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${file})
    foreach(missing IN LISTS VERDONA_MISSING)
      if(relative MATCHES "/${missing}/")
        list(REMOVE_ITEM files ${file})
      endif()
    endforeach()
  endforeach()
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# The heavy library headers, compiled once for every target without Qt.
add_library(verdona_precompiled OBJECT cmake/Precompiled.cpp)
target_link_libraries(verdona_precompiled PRIVATE fmt::fmt)
target_precompile_headers(verdona_precompiled PRIVATE
  <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set>
  <string> <variant> <vector> <fmt/format.h> <nlohmann/json.hpp>)

# verdona_layer(NAME FOLDERS ... [EXCLUDE FOLDER...] LINKS ... [QT])
# A layer's objects are linked whole, because scenes and server functions register themselves.
# The folders under EXCLUDE, within those, are left to a layer of their own.
function(verdona_layer name)
  cmake_parse_arguments(ARG "QT" "" "FOLDERS;EXCLUDE;LINKS" ${ARGN})
  verdona_sources(sources ${ARG_FOLDERS})
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${excluded}/")
  endforeach()
  add_library(${name}_objects OBJECT ${sources})
  target_include_directories(${name}_objects PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name}_objects PUBLIC fmt::fmt ${ARG_LINKS})
  if(ARG_QT)
    set_target_properties(${name}_objects PROPERTIES AUTOMOC ON)
  else()
    target_precompile_headers(${name}_objects REUSE_FROM verdona_precompiled)
  endif()
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${name}_objects $<TARGET_OBJECTS:${name}_objects>)
endfunction()

# verdona_tests(NAME FOLDERS ... LINKS ...): a GoogleTest program that ctest runs.
function(verdona_tests name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS" ${ARGN})
  verdona_sources(sources ${ARG_FOLDERS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE GTest::gmock_main ${ARG_LINKS})
  target_precompile_headers(${name} REUSE_FROM verdona_precompiled)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endfunction()
