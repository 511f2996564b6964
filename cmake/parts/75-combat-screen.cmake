# The combat screen: headless gtest screen tests (test_combat_screen, tests/combatscreen/) and the
# play scripts tests/combat/scripts/combat_*.txt (ctest combat.<name>), each from a profile of
# tests/combat/saves/ (the script's "# save:" line) and checked against tests/combat/expect/<name>/checks.txt
# by the runner the title-flow scripts use.
if(MURKVALE_FRONTEND)
  file(GLOB_RECURSE mv_combat_screen_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/combatscreen/*.cpp)
  if(mv_combat_screen_tests)
    add_executable(test_combat_screen ${mv_combat_screen_tests})
    target_include_directories(test_combat_screen PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(test_combat_screen PRIVATE murkvale_screens GTest::gtest GTest::gtest_main)
    target_compile_definitions(test_combat_screen PRIVATE
      MURKVALE_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
      MURKVALE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      MURKVALE_ASSET_ROOT="${MURKVALE_ASSET_ROOT}")
    if(TARGET murkvale_assets)
      add_dependencies(test_combat_screen murkvale_assets)
    endif()
    gtest_discover_tests(test_combat_screen DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "combat;frontend")
  endif()

  file(GLOB mv_combat_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/combat/scripts/combat_*.txt)
  foreach(script ${mv_combat_scripts})
    get_filename_component(name ${script} NAME_WE)
    set(mv_combat_script_args -DPROGRAM=$<TARGET_FILE:murkvale> -DSCRIPT=${script} -DNAME=${name}
        -DOUT=${CMAKE_BINARY_DIR}/combat-out/${name} -DASSETS=${MURKVALE_ASSET_ROOT} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
        -DSUITE=tests/combat)
    add_test(NAME combat.${name}
      COMMAND ${CMAKE_COMMAND} ${mv_combat_script_args} -P ${CMAKE_SOURCE_DIR}/tests/flow/run_flow_script.cmake
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(combat.${name} PROPERTIES LABELS "combat;script")
    if(name MATCHES "^combat_screens")
      list(APPEND mv_combat_screen_runs COMMAND ${CMAKE_COMMAND} ${mv_combat_script_args}
           -DSCREENS=${CMAKE_SOURCE_DIR}/docs/screens -DQUANTIZE=ON -P ${CMAKE_SOURCE_DIR}/tests/flow/run_flow_script.cmake)
    endif()
  endforeach()
  # The screenshots of the combat_screens* scripts go to docs/screens with: cmake --build . --target combat_screens
  if(mv_combat_screen_runs)
    add_custom_target(combat_screens ${mv_combat_screen_runs} DEPENDS murkvale
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} COMMENT "Screenshots of the combat screen into docs/screens" VERBATIM)
  endif()
endif()

# The busiest combat frame at 960 x 640 and 2400 x 1080 (bench_combat_frame).
if(MURKVALE_FRONTEND)
  murkvale_benchmark(combat_frame murkvale_screens)
  if(TARGET bench_combat_frame)
    target_compile_definitions(bench_combat_frame PRIVATE MURKVALE_ASSET_ROOT="${MURKVALE_ASSET_ROOT}")
    if(TARGET murkvale_assets)
      add_dependencies(bench_combat_frame murkvale_assets)
    endif()
  endif()
endif()
