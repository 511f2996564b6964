# Screen tests of the floor's result tables: headless, drawn on the floor screen over the packaged assets.
if(MURKVALE_FRONTEND)
  file(GLOB_RECURSE mv_result_screen_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/exploration_screens/*.cpp)
  if(mv_result_screen_tests)
    add_executable(test_exploration_screens ${mv_result_screen_tests})
    target_include_directories(test_exploration_screens PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(test_exploration_screens PRIVATE murkvale_screens GTest::gtest GTest::gtest_main)
    target_compile_definitions(test_exploration_screens PRIVATE
      MURKVALE_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
      MURKVALE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      MURKVALE_ASSET_ROOT="${MURKVALE_ASSET_ROOT}")
    if(TARGET murkvale_assets)
      add_dependencies(test_exploration_screens murkvale_assets)
    endif()
    gtest_discover_tests(test_exploration_screens DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "exploration;screens")
  endif()
endif()
