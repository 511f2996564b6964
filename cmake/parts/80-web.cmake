# The browser build (./build.sh web, docs/web.md): with emscripten the program becomes a page, its wasm program
# and one data package holding the assets, written to <build>/site.
if(EMSCRIPTEN AND TARGET murkvale)
  set(mv_web_tools ${CMAKE_SOURCE_DIR}/tools/web)
  set(mv_web_site ${CMAKE_BINARY_DIR}/site)

  # The text field draws with Liberation Sans; the whole font is most of the download, so the page carries only
  # the letters a name can be typed with (Latin with its accents, common punctuation).
  set(MURKVALE_WEB_FONT /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf CACHE FILEPATH
      "The text field's font, subset for the page")
  set(mv_web_font ${CMAKE_BINARY_DIR}/web-font/LiberationSans-Regular.ttf)
  add_custom_command(
    OUTPUT ${mv_web_font}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/web-font
    COMMAND ${MURKVALE_ASSET_PYTHON} -m fontTools.subset ${MURKVALE_WEB_FONT} --output-file=${mv_web_font}
            --unicodes=U+0020-007E,U+00A0-017F,U+2010-2027,U+2030-203A,U+20AC --layout-features= --no-hinting
    DEPENDS ${MURKVALE_WEB_FONT}
    COMMENT "Subsetting the text field's font for the page"
    VERBATIM)
  add_custom_target(murkvale_web_font DEPENDS ${mv_web_font})
  add_dependencies(murkvale murkvale_web_font)

  # The packaged tree: the assets with their sound made lighter for a phone (tools/web/pack_assets.py), the
  # names and formats the game loads unchanged. Only changed files are made again.
  set(mv_web_assets ${CMAKE_BINARY_DIR}/site-assets)
  set(mv_web_assets_stamp ${CMAKE_BINARY_DIR}/asset-stamps/web-pack.stamp)
  add_custom_command(
    OUTPUT ${mv_web_assets_stamp}
    COMMAND ${MURKVALE_ASSET_PYTHON} ${mv_web_tools}/pack_assets.py ${MURKVALE_ASSET_ROOT} ${mv_web_assets}
    COMMAND ${CMAKE_COMMAND} -E touch ${mv_web_assets_stamp}
    DEPENDS ${CMAKE_BINARY_DIR}/asset-stamps/check.stamp ${mv_web_tools}/pack_assets.py
    COMMENT "Packing the assets for the page (lighter sound)"
    VERBATIM)
  add_custom_target(murkvale_web_assets DEPENDS ${mv_web_assets_stamp})
  add_dependencies(murkvale_web_assets murkvale_assets)
  add_dependencies(murkvale murkvale_web_assets)

  # EM_ASM's $0 arguments are not identifiers of ours.
  target_compile_options(murkvale_engine PRIVATE -Wno-dollar-in-identifier-extension)

  target_link_options(murkvale PRIVATE
    "SHELL:-s ALLOW_MEMORY_GROWTH=1"
    "SHELL:-s FORCE_FILESYSTEM=1"
    "SHELL:-s ENVIRONMENT=web"
    # The page is small and kept readable (this emscripten's HTML minifier cannot be called either).
    "SHELL:-s MINIFY_HTML=0"
    # Without these two the first opening of the audio device fails inside SDL's audio code.
    "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${mv_web_tools}/library-functions.json"
    "SHELL:-s EXPORTED_FUNCTIONS=@${mv_web_tools}/exported-functions.json"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=@${mv_web_tools}/runtime-methods.json"
    -lidbfs.js
    "SHELL:--pre-js ${mv_web_tools}/pre.js"
    "SHELL:--shell-file ${mv_web_tools}/shell.html"
    "SHELL:--preload-file ${mv_web_assets}@/assets"
    "SHELL:--preload-file ${mv_web_font}@/assets/Font/LiberationSans-Regular.ttf")
  # The page is linked again when one of these changes.
  set(mv_web_link_inputs ${mv_web_tools}/pre.js ${mv_web_tools}/shell.html ${mv_web_tools}/exported-functions.json
      ${mv_web_font} ${mv_web_assets_stamp})
  set_target_properties(murkvale PROPERTIES
    OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${mv_web_site}
    LINK_DEPENDS "${mv_web_link_inputs}")
endif()

# The page's asset packer needs only Python and sox: it is tested with the desktop's tests.
if(NOT EMSCRIPTEN)
  add_test(NAME web.pack_assets
    COMMAND ${MURKVALE_ASSET_PYTHON} -B -m unittest discover -s ${CMAKE_SOURCE_DIR}/tools/web/test -p "test_*.py"
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tools/web/test)
  set_tests_properties(web.pack_assets PROPERTIES LABELS assets)
endif()
