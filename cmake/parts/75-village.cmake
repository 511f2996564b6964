# The village screens: headless screen tests (test_village_screens, tests/village_screens/*.cpp) and the
# play scripts tests/village_screens/scripts/village_*.txt, each run like the title-flow scripts from a
# fresh data directory seeded from tests/village_screens/saves/<script>/ and checked against
# tests/village_screens/expect/<script>/ (exact save files, and the copies a "saves" step made).
if(MURKVALE_FRONTEND)
  file(GLOB mv_village_screen_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/village_screens/*.cpp)
  if(mv_village_screen_tests)
    add_executable(test_village_screens ${mv_village_screen_tests})
    target_include_directories(test_village_screens PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(test_village_screens PRIVATE murkvale_screens GTest::gtest GTest::gtest_main)
    target_compile_definitions(test_village_screens PRIVATE
      MURKVALE_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
      MURKVALE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      MURKVALE_ASSET_ROOT="${MURKVALE_ASSET_ROOT}")
    if(TARGET murkvale_assets)
      add_dependencies(test_village_screens murkvale_assets)
    endif()
    gtest_discover_tests(test_village_screens DISCOVERY_TIMEOUT 60 PROPERTIES LABELS village)
  endif()

  file(GLOB mv_village_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/village_screens/scripts/village_*.txt)
  foreach(script ${mv_village_scripts})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME village.${name}
      COMMAND ${CMAKE_COMMAND}
              -DPROGRAM=$<TARGET_FILE:murkvale>
              -DSCRIPT=${script}
              -DNAME=${name}
              -DOUT=${CMAKE_BINARY_DIR}/village-out/${name}
              -DASSETS=${MURKVALE_ASSET_ROOT}
              -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
              -DSUITE=tests/village_screens
              -P ${CMAKE_SOURCE_DIR}/tests/flow/run_flow_script.cmake
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(village.${name} PROPERTIES LABELS "village;script")
  endforeach()
endif()
