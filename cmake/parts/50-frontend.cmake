# The presentation engine over SDL2, the screens and the `murkvale` program.
if(MURKVALE_FRONTEND)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(MV_SDL REQUIRED IMPORTED_TARGET sdl2)
  pkg_check_modules(MV_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
  # The image library: the browser build reads its pictures with it; on the desktop the PNG library does,
  # and only the tests (which compare our reader with it) link it.
  pkg_check_modules(MV_SDL_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
  pkg_check_modules(MV_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
  if(NOT EMSCRIPTEN)
    # The texture cache reads PNGs itself (faster than the image library); the browser build has the
    # image library's built-in reader only.
    pkg_check_modules(MV_PNG REQUIRED IMPORTED_TARGET libpng)
  endif()
  pkg_check_modules(MV_PUGIXML REQUIRED IMPORTED_TARGET pugixml)
  if(EMSCRIPTEN)
    # The browser build may not search the machine's own headers: the scene dump's JSON library is
    # header-only, so its folder alone is copied beside the build and used from there.
    if(NOT EXISTS /usr/include/nlohmann/json.hpp)
      message(FATAL_ERROR "the browser build needs nlohmann-json3-dev (tools/packages.txt)")
    endif()
    file(COPY /usr/include/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/host-headers)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
    set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
      INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/host-headers)
  else()
    find_package(nlohmann_json 3.9 REQUIRED)  # the scene dump
  endif()

  if(NOT DEFINED MURKVALE_ASSET_ROOT)
    set(MURKVALE_ASSET_ROOT ${CMAKE_BINARY_DIR}/assets)
  endif()

  # Engine: scene graph, actions, input, files, audio, both back ends, shared effects and the sound manager.
  file(GLOB_RECURSE mv_engine_sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/frontend/engine/*.cpp
    ${CMAKE_SOURCE_DIR}/src/frontend/platform/*.cpp)
  list(APPEND mv_engine_sources
    ${CMAKE_SOURCE_DIR}/src/frontend/ui/Effects.cpp
    ${CMAKE_SOURCE_DIR}/src/frontend/ui/soundManager.cpp)
  add_library(murkvale_engine STATIC ${mv_engine_sources})
  target_include_directories(murkvale_engine PUBLIC ${CMAKE_SOURCE_DIR}/src)
  # The trap animation also takes the floor's own rooms and room events.
  target_link_libraries(murkvale_engine PUBLIC PkgConfig::MV_SDL PkgConfig::MV_PUGIXML nlohmann_json::nlohmann_json mv_dungeon)
  if(TARGET PkgConfig::MV_PNG)
    target_link_libraries(murkvale_engine PRIVATE PkgConfig::MV_PNG)
    target_compile_definitions(murkvale_engine PRIVATE MURKVALE_HAVE_LIBPNG=1)
  else()
    target_link_libraries(murkvale_engine PUBLIC PkgConfig::MV_SDL_IMAGE)
  endif()
  target_link_libraries(murkvale_engine PRIVATE ${CMAKE_DL_LIBS})  # quietens the sound library's probe
  # On Linux the sound library is loaded when the window opens its sound device, after the first frame, and
  # the TrueType library the first time a text field draws (start-up, docs/startup.md): only their headers
  # are needed to build.
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    target_include_directories(murkvale_engine PUBLIC ${MV_MIXER_INCLUDE_DIRS} ${MV_TTF_INCLUDE_DIRS})
    target_compile_definitions(murkvale_engine PRIVATE MURKVALE_LOAD_MIXER MURKVALE_LOAD_TTF)
  else()
    target_link_libraries(murkvale_engine PUBLIC PkgConfig::MV_MIXER PkgConfig::MV_TTF)
  endif()

  # Screens: every *Scene*.cpp outside the engine, plus the shared screen pieces and the title flow.
  file(GLOB_RECURSE mv_screen_sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/*Scene*.cpp
    ${CMAKE_SOURCE_DIR}/src/frontend/ui/*.cpp
    ${CMAKE_SOURCE_DIR}/src/frontend/flow/*.cpp)
  list(FILTER mv_screen_sources EXCLUDE REGEX "/src/frontend/(engine|platform)/")
  list(FILTER mv_screen_sources EXCLUDE REGEX "/src/frontend/ui/(Effects|soundManager)\\.cpp$")
  add_library(murkvale_screens STATIC ${mv_screen_sources} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_link_libraries(murkvale_screens PUBLIC murkvale_engine murkvale_rules)

  # The program.
  file(GLOB mv_app_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/*.cpp)
  list(FILTER mv_app_sources EXCLUDE REGEX "Scene[A-Za-z]*\\.cpp$")
  if(NOT mv_app_sources)
    set(mv_app_sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_executable(murkvale ${mv_app_sources})
  target_link_libraries(murkvale PRIVATE murkvale_screens)
  target_compile_definitions(murkvale PRIVATE MURKVALE_ASSET_ROOT="${MURKVALE_ASSET_ROOT}")
  set_target_properties(murkvale PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  if(TARGET murkvale_assets)
    add_dependencies(murkvale murkvale_assets)
  endif()

  # Engine tests: headless, with small assets the tests write themselves.
  file(GLOB_RECURSE mv_frontend_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/frontend/*.cpp)
  if(mv_frontend_tests)
    add_executable(test_frontend ${mv_frontend_tests} ${CMAKE_SOURCE_DIR}/src/app/ProgramOptions.cpp)
    target_include_directories(test_frontend PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    # The floor generator's tile-map writer: the engine must read the files it writes.
    target_link_libraries(test_frontend PRIVATE murkvale_engine mv_dungeon GTest::gtest GTest::gtest_main)
    # The sound device tests ask the sound library itself what plays.
    target_link_libraries(test_frontend PRIVATE PkgConfig::MV_MIXER PkgConfig::MV_SDL_IMAGE)
    if(TARGET PkgConfig::MV_PNG)
      target_link_libraries(test_frontend PRIVATE PkgConfig::MV_PNG)
    endif()
    target_compile_definitions(test_frontend PRIVATE
      MURKVALE_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
      MURKVALE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    gtest_discover_tests(test_frontend DISCOVERY_TIMEOUT 60 PROPERTIES LABELS frontend)
  endif()

  # End-to-end scripts: tests/scripts/<name>.txt run headless against the packaged assets, each with a fresh
  # data directory; outputs (shots, dumps) land in script-out/<name>. A first line "# options: ..." adds
  # program options (for instance --demo).
  file(GLOB mv_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scripts/*.txt)
  foreach(script ${mv_scripts})
    get_filename_component(name ${script} NAME_WE)
    set(out ${CMAKE_BINARY_DIR}/script-out/${name})
    file(STRINGS ${script} mv_script_options LIMIT_COUNT 1 REGEX "^# options:")
    string(REPLACE "# options:" "" mv_script_options "${mv_script_options}")
    separate_arguments(mv_script_options)
    add_test(NAME script.${name}
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:murkvale> -DSCRIPT=${script} -DOUT=${out}
              -DASSETS=${MURKVALE_ASSET_ROOT} "-DOPTIONS=${mv_script_options}"
              -P ${CMAKE_SOURCE_DIR}/tests/scripts/run.cmake
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(script.${name} PROPERTIES LABELS "frontend;script")
  endforeach()

  # The demo screen once more in a real window on a virtual display: the same pixels as headless.
  find_program(MURKVALE_XVFB_RUN xvfb-run)
  if(MURKVALE_XVFB_RUN AND EXISTS ${CMAKE_SOURCE_DIR}/tests/scripts/demo_screen.txt)
    add_test(NAME window.demo_screen
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:murkvale> -DSCRIPT=${CMAKE_SOURCE_DIR}/tests/scripts/demo_screen.txt
              -DOUT=${CMAKE_BINARY_DIR}/script-out/window-demo_screen -DASSETS=${MURKVALE_ASSET_ROOT}
              "-DOPTIONS=--demo" -DXVFB=${MURKVALE_XVFB_RUN} -P ${CMAKE_SOURCE_DIR}/tests/scripts/run.cmake
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(window.demo_screen PROPERTIES LABELS "frontend;script;window" RUN_SERIAL TRUE)
  endif()

  # The window's canvas: a virtual display has no GPU, so the window draws with the software canvas unless
  # told otherwise (OpenGL there is a software rasteriser, slower to open and to draw with).
  if(MURKVALE_XVFB_RUN AND EXISTS ${CMAKE_SOURCE_DIR}/tests/scripts/demo_screen.txt)
    foreach(mv_choice "automatic|software canvas \\(window surface" "gpu|GPU canvas" "software|software canvas \\(window surface")
      string(REPLACE "|" ";" mv_choice "${mv_choice}")
      list(GET mv_choice 0 mv_option)
      list(GET mv_choice 1 mv_expected)
      set(mv_flag "")
      if(NOT mv_option STREQUAL "automatic")
        set(mv_flag --${mv_option})
      endif()
      add_test(NAME window.canvas_${mv_option}
        COMMAND ${MURKVALE_XVFB_RUN} -a $<TARGET_FILE:murkvale> --demo --timing ${mv_flag}
                --script ${CMAKE_SOURCE_DIR}/tests/scripts/demo_screen.txt --data-dir ${CMAKE_BINARY_DIR}/script-out/canvas-${mv_option}
                --assets ${MURKVALE_ASSET_ROOT} --seed-time 1000)
      set_tests_properties(window.canvas_${mv_option} PROPERTIES LABELS "frontend;window" TIMEOUT 60
                           ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;MURKVALE_SCRIPT_OUT=${CMAKE_BINARY_DIR}/script-out/canvas-${mv_option}"
                           PASS_REGULAR_EXPRESSION "drawing with the ${mv_expected}")
    endforeach()
  endif()

  # A window nobody sees is a failure: with a video driver that shows nothing the game says so and exits.
  foreach(driver offscreen dummy)
    add_test(NAME window.invisible_driver_fails_${driver} COMMAND murkvale --demo --assets ${MURKVALE_ASSET_ROOT})
    set_tests_properties(window.invisible_driver_fails_${driver} PROPERTIES LABELS "frontend;window"
                         ENVIRONMENT "SDL_VIDEODRIVER=${driver}" WILL_FAIL TRUE TIMEOUT 20)
    add_test(NAME window.invisible_driver_says_${driver} COMMAND murkvale --demo --assets ${MURKVALE_ASSET_ROOT})
    set_tests_properties(window.invisible_driver_says_${driver} PROPERTIES LABELS "frontend;window"
                         ENVIRONMENT "SDL_VIDEODRIVER=${driver}" TIMEOUT 20
                         PASS_REGULAR_EXPRESSION "\"${driver}\" video driver, which shows nothing")
  endforeach()

  # A relative data directory, asset folder and script path are resolved once at start-up: the demo screen writes its
  # tile map there and loads it again.
  if(EXISTS ${CMAKE_SOURCE_DIR}/tests/scripts/demo_screen.txt)
    set(mv_relative_run ${CMAKE_BINARY_DIR}/script-out/relative-dirs)
    file(MAKE_DIRECTORY ${mv_relative_run})
    file(RELATIVE_PATH mv_relative_script ${mv_relative_run} ${CMAKE_SOURCE_DIR}/tests/scripts/demo_screen.txt)
    file(RELATIVE_PATH mv_relative_assets ${mv_relative_run} ${MURKVALE_ASSET_ROOT})
    add_test(NAME script.relative_data_dir
      COMMAND murkvale --headless --demo --script ${mv_relative_script} --data-dir rel-data
              --assets ${mv_relative_assets} --seed-time 1000
      WORKING_DIRECTORY ${mv_relative_run})
    set_tests_properties(script.relative_data_dir PROPERTIES LABELS "frontend;script")
  endif()

  if(EXISTS ${CMAKE_SOURCE_DIR}/bench/frame.cpp)
    murkvale_benchmark(frame murkvale_engine)
  endif()
endif()
