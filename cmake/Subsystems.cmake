# Helpers that turn the src/<subsystem> and tests/<subsystem> folders into targets.

# mv_<name>: the rule sources of src/<name> (screens, "*Scene.cpp", are left to the front end).
function(murkvale_rules_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "Scene[A-Za-z]*\\.cpp$")
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(mv_${name} STATIC ${sources})
  target_include_directories(mv_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  foreach(dep ${ARGN})
    target_link_libraries(mv_${name} PUBLIC mv_${dep})
  endforeach()
endfunction()

# test_<name>: the tests of tests/<name>, linked to the subsystem's library.
function(murkvale_subsystem_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE mv_${name} GTest::gtest GTest::gtest_main)
  target_compile_definitions(test_${name} PRIVATE
    MURKVALE_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
    MURKVALE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
endfunction()

# fuzz_<name> from fuzz/<name>.cpp (a LLVMFuzzerTestOneInput), seed corpus in fuzz/corpus/<name>/.
function(murkvale_fuzzer name)
  if(NOT MURKVALE_FUZZ)
    return()
  endif()
  add_executable(fuzz_${name} ${CMAKE_SOURCE_DIR}/fuzz/${name}.cpp)
  target_link_libraries(fuzz_${name} PRIVATE ${ARGN})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(murkvale_fuzzers fuzz_${name})
endfunction()

# bench_<name> from bench/<name>.cpp (Google Benchmark).
function(murkvale_benchmark name)
  if(NOT MURKVALE_BENCH)
    return()
  endif()
  add_executable(bench_${name} ${CMAKE_SOURCE_DIR}/bench/${name}.cpp)
  target_link_libraries(bench_${name} PRIVATE ${ARGN} benchmark::benchmark)
  target_compile_definitions(bench_${name} PRIVATE MURKVALE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()
