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
