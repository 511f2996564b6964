# Dungeon floors: the murkvale-floor tool, the floor benchmark and what the floor tests need.
find_package(PkgConfig REQUIRED)

# The floor tests read the written tile maps back with an XML parser.
if(TARGET test_dungeon)
  pkg_check_modules(MV_DUNGEON_PUGIXML REQUIRED IMPORTED_TARGET pugixml)
  target_link_libraries(test_dungeon PRIVATE PkgConfig::MV_DUNGEON_PUGIXML)
endif()

# murkvale-floor --seed-time T --out DIR [--dungeon ID]: one floor as the game builds it.
file(GLOB mv_floor_tool_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/floor/*.cpp)
if(mv_floor_tool_sources)
  add_executable(murkvale-floor ${mv_floor_tool_sources})
  target_link_libraries(murkvale-floor PRIVATE mv_data mv_dungeon)
  target_compile_definitions(murkvale-floor PRIVATE MURKVALE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set_target_properties(murkvale-floor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

  # Smoke runs: rooms and tile maps from the test tilesets; events from the shipped data.
  set(mv_floor_out ${CMAKE_BINARY_DIR}/floor-tool-check)
  add_test(NAME murkvale_floor.rooms_only
    COMMAND murkvale-floor --seed-time 1766448000 --out ${mv_floor_out}/plain
            --assets ${CMAKE_SOURCE_DIR}/tests/fixtures/dungeon)
  set_tests_properties(murkvale_floor.rooms_only PROPERTIES LABELS dungeon
    PASS_REGULAR_EXPRESSION "rooms: 60\ncorridors: [0-9]+.*events: 0.*every room reaches every other: yes.*wrote .*currentTMXMap.tmx\nwrote .*minimapTMX.tmx")
  add_test(NAME murkvale_floor.shipped_data
    COMMAND murkvale-floor --seed-time 1766448000 --out ${mv_floor_out}/data --dungeon 1)
  set_tests_properties(murkvale_floor.shipped_data PROPERTIES LABELS dungeon
    PASS_REGULAR_EXPRESSION "dungeon: 1 .*rooms: 60\n.*events: [1-9][0-9]* \\(")
  add_test(NAME murkvale_floor.unknown_dungeon
    COMMAND murkvale-floor --seed-time 5 --out ${mv_floor_out}/none --dungeon 999)
  set_tests_properties(murkvale_floor.unknown_dungeon PROPERTIES LABELS dungeon
    PASS_REGULAR_EXPRESSION "no dungeon with id 999")
endif()

# Floor generation beside libtcod's BSP dungeon generator.
if(MURKVALE_BENCH AND EXISTS ${CMAKE_SOURCE_DIR}/bench/dungeon.cpp)
  pkg_check_modules(MV_LIBTCOD IMPORTED_TARGET libtcod)
  if(MV_LIBTCOD_FOUND)
    murkvale_benchmark(dungeon mv_dungeon PkgConfig::MV_LIBTCOD)
    target_compile_definitions(bench_dungeon PRIVATE MURKVALE_HAVE_LIBTCOD=1)
  else()
    murkvale_benchmark(dungeon mv_dungeon)
  endif()
endif()

# GCC vectorizes the generator's loops over all rooms (room distances) only with a cost model
# beyond -O2's default; clang does so already. Same results, fewer instructions.
target_compile_options(mv_dungeon PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fvect-cost-model=dynamic>)
