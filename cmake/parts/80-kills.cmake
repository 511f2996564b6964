# murkvale-kills: the game killed in the middle of its saves (docs/kills.md). The quick run is a
# ctest entry; the full thousand is the target "kills" (cmake --build <build> --target kills).
if(MURKVALE_FRONTEND AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
  add_executable(murkvale-kills
    ${CMAKE_SOURCE_DIR}/tools/kills/main.cpp
    ${CMAKE_SOURCE_DIR}/tools/kills/CTracedGame.cpp
    ${CMAKE_SOURCE_DIR}/tools/kills/CSaveMoments.cpp)
  target_include_directories(murkvale-kills PRIVATE ${CMAKE_SOURCE_DIR}/tools/kills)
  target_link_libraries(murkvale-kills PRIVATE murkvale_screens)
  add_dependencies(murkvale-kills murkvale)

  set(mv_kills_command $<TARGET_FILE:murkvale-kills> --program $<TARGET_FILE:murkvale>
      --assets ${MURKVALE_ASSET_ROOT} --source ${CMAKE_SOURCE_DIR})
  add_test(NAME kills.quick
    COMMAND ${mv_kills_command} --kills 80 --seed 16 --jobs 3 --out ${CMAKE_BINARY_DIR}/kills-out/quick)
  set_tests_properties(kills.quick PROPERTIES LABELS "kills;script" PROCESSORS 3)
  add_custom_target(kills
    COMMAND ${mv_kills_command} --kills 1000 --seed 1016 --jobs 6 --out ${CMAKE_BINARY_DIR}/kills-out/full
    DEPENDS murkvale-kills murkvale murkvale_assets
    USES_TERMINAL
    COMMENT "Killing the game 1000 times in the middle of its saves")
endif()

# The harness's own pieces: how a run's steps split into saves, which files are the profile's.
if(TARGET murkvale-kills)
  add_executable(test_kills ${CMAKE_SOURCE_DIR}/tests/kills/SaveMomentsTest.cpp
    ${CMAKE_SOURCE_DIR}/tools/kills/CSaveMoments.cpp ${CMAKE_SOURCE_DIR}/tools/kills/CTracedGame.cpp)
  target_include_directories(test_kills PRIVATE ${CMAKE_SOURCE_DIR}/tools/kills)
  target_link_libraries(test_kills PRIVATE GTest::gtest GTest::gtest_main)
  gtest_discover_tests(test_kills DISCOVERY_TIMEOUT 60 PROPERTIES LABELS kills)
endif()
