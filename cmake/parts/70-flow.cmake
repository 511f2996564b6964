# The title flow: unit tests of its rules and shared screen pieces (test_flow), and the headless
# play scripts tests/flow/scripts/flow_*.txt, each run from a fresh data directory (optionally seeded
# with a save from tests/flow/saves/<script>/) and checked against tests/flow/expect/<script>/.
if(MURKVALE_FRONTEND)
  file(GLOB_RECURSE mv_flow_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/flow/*.cpp)
  if(mv_flow_tests)
    add_executable(test_flow ${mv_flow_tests})
    target_include_directories(test_flow PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(test_flow PRIVATE murkvale_screens GTest::gtest GTest::gtest_main)
    target_compile_definitions(test_flow PRIVATE
      MURKVALE_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
      MURKVALE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      MURKVALE_ASSET_ROOT="${MURKVALE_ASSET_ROOT}")
    if(TARGET murkvale_assets)
      add_dependencies(test_flow murkvale_assets)
    endif()
    gtest_discover_tests(test_flow DISCOVERY_TIMEOUT 60 PROPERTIES LABELS flow)
  endif()

  file(GLOB mv_flow_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/flow/scripts/flow_*.txt)
  foreach(script ${mv_flow_scripts})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME flow.${name}
      COMMAND ${CMAKE_COMMAND}
              -DPROGRAM=$<TARGET_FILE:murkvale>
              -DSCRIPT=${script}
              -DNAME=${name}
              -DOUT=${CMAKE_BINARY_DIR}/flow-out/${name}
              -DASSETS=${MURKVALE_ASSET_ROOT}
              -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
              -P ${CMAKE_SOURCE_DIR}/tests/flow/run_flow_script.cmake
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(flow.${name} PROPERTIES LABELS "flow;script")
    # The screenshots of the flow_screens* scripts go to docs/screens with: cmake --build . --target flow_screens
    if(name MATCHES "^flow_(screens|bad_data)")
      list(APPEND mv_flow_screen_runs
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:murkvale> -DSCRIPT=${script} -DNAME=${name}
                -DOUT=${CMAKE_BINARY_DIR}/flow-out/${name} -DASSETS=${MURKVALE_ASSET_ROOT}
                -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DSCREENS=${CMAKE_SOURCE_DIR}/docs/screens
                -P ${CMAKE_SOURCE_DIR}/tests/flow/run_flow_script.cmake)
    endif()
  endforeach()
  if(mv_flow_screen_runs)
    add_custom_target(flow_screens ${mv_flow_screen_runs}
      COMMAND ${CMAKE_COMMAND} -E env MURKVALE_SCREENS_DIR=${CMAKE_SOURCE_DIR}/docs/screens
              $<TARGET_FILE:test_flow> --gtest_filter=GameOverScene.*:SharedPieces.*:JobSelectScene.*:SkillAndDungeonPictures.*
      DEPENDS murkvale test_flow
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      COMMENT "Screenshots of the title flow into docs/screens"
      VERBATIM)
  endif()
endif()
