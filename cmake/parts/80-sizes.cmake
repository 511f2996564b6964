# Every screen at the window sizes players have: the scripts tests/sizes/scripts/size_*.txt, each played
# headless at each size (ctest entries sizes.<script>.<WxH>), their shots compared in reduced form with
# tests/sizes/expected/<WxH>/, and the scene dump of each shot checked for small or cut-off text
# (docs/screens.md). cmake --build <dir> --target size_references rewrites the stored pictures.
if(MURKVALE_FRONTEND)
  set(mv_screen_sizes 480x320 960x640 1920x1080 2400x1080 1024x768)
  file(GLOB mv_size_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/sizes/scripts/size_*.txt)
  set(mv_size_updates "")
  foreach(script ${mv_size_scripts})
    get_filename_component(name ${script} NAME_WE)
    foreach(size ${mv_screen_sizes})
      set(mv_size_args
        ${CMAKE_SOURCE_DIR}/tests/sizes/run_sizes.py --program $<TARGET_FILE:murkvale>
        --assets ${MURKVALE_ASSET_ROOT} --source ${CMAKE_SOURCE_DIR} --script ${script} --size ${size}
        --out ${CMAKE_BINARY_DIR}/sizes-out/${size}/${name})
      add_test(NAME sizes.${name}.${size} COMMAND ${MURKVALE_ASSET_PYTHON} ${mv_size_args})
      set_tests_properties(sizes.${name}.${size} PROPERTIES LABELS "sizes;screens")
      list(APPEND mv_size_updates COMMAND ${MURKVALE_ASSET_PYTHON} ${mv_size_args} --update)
    endforeach()
  endforeach()
  if(mv_size_updates)
    add_custom_target(size_references ${mv_size_updates}
      DEPENDS murkvale
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      COMMENT "Stored pictures of every screen at every size into tests/sizes/expected"
      VERBATIM)
  endif()
endif()

# The same screens drawn by a window's GPU canvas on a virtual display (Xvfb, whose GL renderer is a
# software one) agree with the software canvas's shots (ctest entries gpu.<script>.<WxH>, label "gpu").
if(MURKVALE_FRONTEND)
  find_program(MURKVALE_XVFB_RUN xvfb-run)
  set(mv_gpu_scripts size_title size_new_game size_floor size_trap size_combat size_shop size_skills size_status)
  set(mv_gpu_sizes 960x640 2400x1080)
  if(MURKVALE_XVFB_RUN)
    set(mv_gpu_display 420)
    foreach(name ${mv_gpu_scripts})
      foreach(size ${mv_gpu_sizes})
        add_test(NAME gpu.${name}.${size}
          COMMAND ${MURKVALE_ASSET_PYTHON} ${CMAKE_SOURCE_DIR}/tests/sizes/run_sizes.py --program $<TARGET_FILE:murkvale>
                  --assets ${MURKVALE_ASSET_ROOT} --source ${CMAKE_SOURCE_DIR}
                  --script ${CMAKE_SOURCE_DIR}/tests/sizes/scripts/${name}.txt --size ${size}
                  --out ${CMAKE_BINARY_DIR}/gpu-out/${size}/${name} --window ${MURKVALE_XVFB_RUN} --display ${mv_gpu_display})
        set_tests_properties(gpu.${name}.${size} PROPERTIES LABELS "gpu;screens;window" TIMEOUT 120)
        math(EXPR mv_gpu_display "${mv_gpu_display} + 5")
      endforeach()
    endforeach()
  else()
    add_test(NAME gpu.agreement COMMAND ${CMAKE_COMMAND} -E echo
             "skipped: xvfb-run is not installed (package xvfb), so the GPU canvas is not compared with the software one")
    set_tests_properties(gpu.agreement PROPERTIES LABELS "gpu" SKIP_REGULAR_EXPRESSION "skipped:")
  endif()
endif()
