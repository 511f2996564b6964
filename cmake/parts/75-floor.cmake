# The dungeon floor screen's benchmark: set-up and the busiest frame, headless over the build's assets.
if(MURKVALE_FRONTEND AND MURKVALE_BENCH AND EXISTS ${CMAKE_SOURCE_DIR}/bench/floor.cpp)
  murkvale_benchmark(floor murkvale_screens)
  target_compile_definitions(bench_floor PRIVATE MURKVALE_ASSET_ROOT="${MURKVALE_ASSET_ROOT}")
  if(TARGET murkvale_assets)
    add_dependencies(bench_floor murkvale_assets)
  endif()
endif()
