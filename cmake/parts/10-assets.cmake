# The packaged assets: fonts, sprite sheets, pictures, sounds and music, generated into the build tree
# by tools/assets from free Debian packages (tools/packages.txt), plus a copy of assets/DefaultData.
# Every group rebuilds only when its generator (or a helper it loads) changes; a check step then
# verifies that every file the game loads exists and has the size the screens expect.

set(MURKVALE_ASSET_ROOT ${CMAKE_BINARY_DIR}/assets CACHE PATH "Folder of the generated game assets")
set(MURKVALE_ASSET_ROOT ${MURKVALE_ASSET_ROOT})

# Debian's own interpreter: it is the one that has python3-pil.
find_program(MURKVALE_ASSET_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT MURKVALE_ASSET_PYTHON)
  set(MURKVALE_ASSET_PYTHON /usr/bin/python3)
endif()

set(mv_asset_tools ${CMAKE_SOURCE_DIR}/tools/assets)
set(mv_asset_stamps ${CMAKE_BINARY_DIR}/asset-stamps)
file(GLOB mv_asset_helpers CONFIGURE_DEPENDS ${mv_asset_tools}/mvart/*.py)
file(MAKE_DIRECTORY ${mv_asset_stamps})

# Asset groups in build order; each is tools/assets/gen_<group>.py writing into the asset root.
set(mv_asset_groups fonts effects title interface map monsters items sounds music village tavern floor combat settings)
# Groups whose file names come from the catalogue (monster, item, skill, status and trap names).
set(mv_asset_data_groups effects monsters items sounds map)
file(GLOB_RECURSE mv_default_data CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/DefaultData/*)
set(mv_asset_group_stamps)
foreach(group ${mv_asset_groups})
  set(gen ${mv_asset_tools}/gen_${group}.py)
  if(NOT EXISTS ${gen})
    continue()
  endif()
  set(stamp ${mv_asset_stamps}/${group}.stamp)
  set(data_deps)
  if(group IN_LIST mv_asset_data_groups)
    set(data_deps ${mv_default_data})
  endif()
  # run.py writes the group's depfile: the helpers (and other generators) the group really loaded, so a
  # change to one helper reruns only the groups that use it.
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${MURKVALE_ASSET_PYTHON} ${mv_asset_tools}/run.py ${group} ${MURKVALE_ASSET_ROOT}
            ${CMAKE_SOURCE_DIR}/assets/DefaultData --depfile ${stamp}.d ${stamp}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${gen} ${mv_asset_tools}/run.py ${data_deps}
    DEPFILE ${stamp}.d
    COMMENT "Generating assets: ${group}"
    VERBATIM)
  list(APPEND mv_asset_group_stamps ${stamp})
endforeach()

# The content data files, copied as they are.
set(mv_data_stamp ${mv_asset_stamps}/defaultdata.stamp)
add_custom_command(
  OUTPUT ${mv_data_stamp}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets/DefaultData ${MURKVALE_ASSET_ROOT}/DefaultData
  COMMAND ${CMAKE_COMMAND} -E touch ${mv_data_stamp}
  DEPENDS ${mv_default_data}
  COMMENT "Copying DefaultData into the assets"
  VERBATIM)

# The check: every path the game loads (tools/assets/required.txt, with %s/%d filled from the
# catalogue), at the sizes the screens use; a missing or wrong file fails the build and names it.
set(mv_check_stamp ${mv_asset_stamps}/check.stamp)
add_custom_command(
  OUTPUT ${mv_check_stamp}
  COMMAND ${MURKVALE_ASSET_PYTHON} ${mv_asset_tools}/check_assets.py ${MURKVALE_ASSET_ROOT}
  COMMAND ${CMAKE_COMMAND} -E touch ${mv_check_stamp}
  DEPENDS ${mv_asset_group_stamps} ${mv_data_stamp} ${mv_asset_tools}/check_assets.py
          ${mv_asset_tools}/required.txt ${mv_asset_helpers}
  COMMENT "Checking the assets"
  VERBATIM)

if(MURKVALE_FRONTEND)
  add_custom_target(murkvale_assets ALL DEPENDS ${mv_check_stamp})
else()
  add_custom_target(murkvale_assets DEPENDS ${mv_check_stamp})
endif()

# Tests: the writers and the check itself, and (with the front end) the finished tree, every group required.
add_test(NAME assets.tools
  COMMAND ${MURKVALE_ASSET_PYTHON} -B -m unittest discover -s ${mv_asset_tools} -p "test_*.py"
  WORKING_DIRECTORY ${mv_asset_tools})
set_tests_properties(assets.tools PROPERTIES LABELS assets)
if(MURKVALE_FRONTEND)
  add_test(NAME assets.check COMMAND ${MURKVALE_ASSET_PYTHON} ${mv_asset_tools}/check_assets.py ${MURKVALE_ASSET_ROOT} --strict)
  set_tests_properties(assets.check PROPERTIES LABELS assets)
endif()
