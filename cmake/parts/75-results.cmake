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
    # The tables' pictures: 960 x 640 into docs/screens, 2400 x 1080 into <build>/result-screens.
    add_custom_target(result_screens
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/result-screens
      COMMAND ${CMAKE_COMMAND} -E env MURKVALE_SCREENS_DIR=${CMAKE_SOURCE_DIR}/docs/screens
              MURKVALE_PHONE_SCREENS_DIR=${CMAKE_BINARY_DIR}/result-screens
              $<TARGET_FILE:test_exploration_screens> --gtest_filter=Windows/ResultTablePictures.*
      DEPENDS test_exploration_screens
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      COMMENT "Pictures of the result tables"
      VERBATIM)
  endif()

  # Whole runs: tests/results/scripts/results_*.txt, each from a fresh data directory seeded from
  # tests/results/saves/<script>/ and checked against tests/results/expect/<script>/ (the save files at
  # the end and the copies its "saves" steps made after each save moment).
  file(GLOB mv_result_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/results/scripts/results_*.txt)
  foreach(script ${mv_result_scripts})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME results.${name}
      COMMAND ${CMAKE_COMMAND}
              -DPROGRAM=$<TARGET_FILE:murkvale>
              -DSCRIPT=${script}
              -DNAME=${name}
              -DOUT=${CMAKE_BINARY_DIR}/results-out/${name}
              -DASSETS=${MURKVALE_ASSET_ROOT}
              -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
              -DSUITE=tests/results
              -P ${CMAKE_SOURCE_DIR}/tests/flow/run_flow_script.cmake
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(results.${name} PROPERTIES LABELS "exploration;script")
  endforeach()
endif()

# murkvale-route --seed-time T --to ROOM: the door taps that walk a floor, for writing play scripts.
if(EXISTS ${CMAKE_SOURCE_DIR}/tools/route/main.cpp)
  add_executable(murkvale-route ${CMAKE_SOURCE_DIR}/tools/route/main.cpp ${CMAKE_SOURCE_DIR}/tools/common/FloorTaps.cpp)
  target_include_directories(murkvale-route PRIVATE ${CMAKE_SOURCE_DIR}/tools/common)
  target_link_libraries(murkvale-route PRIVATE mv_exploration mv_data mv_dungeon)
  set(mv_route_assets ${MURKVALE_ASSET_ROOT})
  if(NOT mv_route_assets)
    set(mv_route_assets ${CMAKE_BINARY_DIR}/assets)
  endif()
  target_compile_definitions(murkvale-route PRIVATE MURKVALE_ASSET_ROOT="${mv_route_assets}")
  set_target_properties(murkvale-route PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  if(TARGET murkvale_assets)
    add_dependencies(murkvale-route murkvale_assets)
  endif()
endif()

# murkvale-campaign: the whole game played headless through its screens (docs/campaign.md).
if(TARGET murkvale_screens AND EXISTS ${CMAKE_SOURCE_DIR}/tools/campaign/campaign_main.cpp)
  add_executable(murkvale-campaign
    ${CMAKE_SOURCE_DIR}/tools/campaign/campaign_main.cpp
    ${CMAKE_SOURCE_DIR}/tools/campaign/CampaignDriver.cpp
    ${CMAKE_SOURCE_DIR}/tools/campaign/CampaignPlayer.cpp
    ${CMAKE_SOURCE_DIR}/tools/campaign/CampaignVillage.cpp
    ${CMAKE_SOURCE_DIR}/tools/campaign/CampaignFloor.cpp
    ${CMAKE_SOURCE_DIR}/tools/campaign/CampaignFight.cpp
    ${CMAKE_SOURCE_DIR}/tools/common/FloorTaps.cpp
    ${CMAKE_SOURCE_DIR}/tools/balance/BalancePolicy.cpp
    ${CMAKE_SOURCE_DIR}/tools/balance/BalanceParty.cpp)
  target_include_directories(murkvale-campaign PRIVATE ${CMAKE_SOURCE_DIR}/tools/campaign ${CMAKE_SOURCE_DIR}/tools/common)
  target_link_libraries(murkvale-campaign PRIVATE murkvale_screens)
  target_compile_definitions(murkvale-campaign PRIVATE MURKVALE_ASSET_ROOT="${mv_route_assets}")
  set_target_properties(murkvale-campaign PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  if(TARGET murkvale_assets)
    add_dependencies(murkvale-campaign murkvale_assets)
  endif()
  # A short campaign in CI: a new hero of each class through the first dungeon, boss included, by taps.
  add_test(NAME campaign.first_dungeon
           COMMAND murkvale-campaign --last-dungeon 1 --floors 8 --quiet
                   --data-dir ${CMAKE_BINARY_DIR}/campaign-test)
  set_tests_properties(campaign.first_dungeon PROPERTIES LABELS "campaign;script" TIMEOUT 300)
  # A seed replays wherever the data folder is: four heroes for twelve floors each, from two folders.
  add_test(NAME campaign.same_in_any_folder
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:murkvale-campaign> "-DARGS=--floors 12"
                   -DOUT=${CMAKE_BINARY_DIR}/campaign-folders -P ${CMAKE_SOURCE_DIR}/tests/campaign/two_folders.cmake)
  set_tests_properties(campaign.same_in_any_folder PROPERTIES LABELS "campaign;script" TIMEOUT 600)
  # The same for a bug report's play script: the saves after every save moment, the pictures and the
  # floor files of a whole dungeon agree from both folders.
  add_test(NAME results.whole_dungeon_in_any_folder
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:murkvale>
                   "-DARGS=--headless --script ${CMAKE_SOURCE_DIR}/tests/results/scripts/results_whole_dungeon.txt --assets ${MURKVALE_ASSET_ROOT} --seed-time 1039"
                   -DSAVES=${CMAKE_SOURCE_DIR}/tests/results/saves/results_whole_dungeon
                   -DOUT=${CMAKE_BINARY_DIR}/results-folders -P ${CMAKE_SOURCE_DIR}/tests/campaign/two_folders.cmake)
  set_tests_properties(results.whole_dungeon_in_any_folder PROPERTIES LABELS "exploration;script" TIMEOUT 300)
  if(TARGET GTest::gtest_main)
    add_executable(test_campaign ${CMAKE_SOURCE_DIR}/tests/campaign/ScreenSeenTest.cpp)
    target_include_directories(test_campaign PRIVATE ${CMAKE_SOURCE_DIR}/tools/campaign)
    target_link_libraries(test_campaign PRIVATE murkvale_screens GTest::gtest GTest::gtest_main)
    gtest_discover_tests(test_campaign DISCOVERY_TIMEOUT 60 PROPERTIES LABELS campaign)
  endif()
endif()
