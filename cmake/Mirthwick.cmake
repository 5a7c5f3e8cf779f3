# Helpers shared by every CMakeLists of the project.

# mw_library(<name> [RECURSE] DIRS <dir>... LIBS <lib>...)
# A static library of every .cpp in the given folders (an interface library
# while a layer has no sources yet). Include paths are rooted at src/.
function(mw_library name)
  cmake_parse_arguments(ARG "RECURSE" "" "DIRS;LIBS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    if(ARG_RECURSE)
      file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    else()
      file(GLOB found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    endif()
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# Adds every immediate subfolder of <dir> that has a CMakeLists.txt.
function(mw_add_subdirs dir)
  file(GLOB children CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*/CMakeLists.txt")
  list(SORT children)
  foreach(child IN LISTS children)
    get_filename_component(child_dir "${child}" DIRECTORY)
    add_subdirectory("${child_dir}")
  endforeach()
endfunction()

# mw_add_test(<name> SOURCES <file>... LIBS <lib>... [LABEL unit|integration])
# A GoogleTest program whose tests CTest discovers. LABEL unit (the default)
# runs in the sanitizer build; integration tests (journeys, smoke runs of the
# program, tools) run in the normal build only.
function(mw_add_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  if(MW_UNIT_TESTS_ONLY AND NOT ARG_LABEL STREQUAL "unit")
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # Helpers shared by the test programs (child processes, program runs).
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests/support")
  target_compile_definitions(${name} PRIVATE
    MW_SOURCE_DIR="${CMAKE_SOURCE_DIR}" MW_BINARY_DIR="${CMAKE_BINARY_DIR}"
    MW_SOURCE_ASSETS_DIR="${MW_SOURCE_ASSETS_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${ARG_LABEL}
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}")
endfunction()

# mw_headers_of(<name> <prefix>): an interface target with only the include
# paths and compile flags pkg_check_modules found under <prefix>, for a
# library that the program loads when it first needs it (SharedLibrary)
# rather than links.
function(mw_headers_of name prefix)
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${${prefix}_INCLUDE_DIRS})
  target_compile_options(${name} INTERFACE ${${prefix}_CFLAGS_OTHER})
endfunction()

# mw_add_bench(<name> SOURCES <file>... LIBS <lib>...)
# A Google Benchmark program in bench/ of the build tree; the target
# `benchmarks` builds them all.
function(mw_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TARGET benchmarks)
    add_custom_target(benchmarks)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  add_dependencies(benchmarks ${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE MW_SOURCE_ASSETS_DIR="${MW_SOURCE_ASSETS_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
endfunction()
