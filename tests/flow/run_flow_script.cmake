# Runs one title-flow play script headless and checks what it left behind.
#   -DPROGRAM= -DSCRIPT= -DNAME= -DOUT= -DASSETS= -DSOURCE_DIR= [-DSCREENS=<dir to copy the shots into>]
#   [-DQUANTIZE=ON: the shots copied to SCREENS are reduced to 256 colours, plenty for the pixel-art screens]
#   [-DSUITE=<folder under SOURCE_DIR holding saves/, gamedata/ and expect/; default tests/flow>]
# The script's leading comment lines may hold
#   # options: --start-dungeon 1 --seed-time 1128    program options, given after --seed-time 1000
#   # save: PROFILE                                  seed OUT/data from saves/PROFILE/ (a profile several scripts share)
# Before the run: OUT is emptied; the save files of tests/flow/saves/NAME/ (if any) seed OUT/data, and the
# data files of tests/flow/gamedata/NAME/ (if any) replace those of the packaged game data.
# After the run: every file of tests/flow/expect/NAME/data/ must equal the file of that name in OUT/data,
# every file of tests/flow/expect/NAME/out/ the output file of that name in OUT, and each line of tests/flow/expect/NAME/checks.txt must hold:
#   contains FILE TEXT     the output file FILE (relative to OUT) contains TEXT
#   lacks FILE TEXT        it does not
#   missing FILE           OUT/FILE does not exist
#   output TEXT            the program's output (stdout and stderr) contains TEXT
#   status N               the program exits with status N (default 0)

if(NOT SUITE)
  set(SUITE tests/flow)
endif()

# The leading comment lines: "# options: ..." and "# save: PROFILE".
set(extra_options "")
set(profile ${NAME})
file(STRINGS ${SCRIPT} script_lines)
foreach(line ${script_lines})
  if(NOT line MATCHES "^#")
    break()
  endif()
  if(line MATCHES "^# options: (.*)$")
    separate_arguments(extra_options UNIX_COMMAND "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# save: *([^ ]+)$")
    set(profile ${CMAKE_MATCH_1})
  endif()
endforeach()

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/data)
set(seed ${SOURCE_DIR}/${SUITE}/saves/${profile})
if(IS_DIRECTORY ${seed})
  file(GLOB seed_files ${seed}/*)
  file(COPY ${seed_files} DESTINATION ${OUT}/data)
endif()

# Game data of tests/flow/gamedata/NAME/ replaces files of DefaultData in a copy of the assets (the
# pictures are linked, not copied).
set(assets ${ASSETS})
set(overlay ${SOURCE_DIR}/${SUITE}/gamedata/${NAME})
if(IS_DIRECTORY ${overlay})
  set(assets ${OUT}/assets)
  file(MAKE_DIRECTORY ${assets})
  file(GLOB entries RELATIVE ${ASSETS} ${ASSETS}/*)
  foreach(entry ${entries})
    if(NOT entry STREQUAL "DefaultData")
      file(CREATE_LINK ${ASSETS}/${entry} ${assets}/${entry} SYMBOLIC)
    endif()
  endforeach()
  file(COPY ${ASSETS}/DefaultData DESTINATION ${assets})
  file(GLOB overlay_files ${overlay}/*)
  file(COPY ${overlay_files} DESTINATION ${assets}/DefaultData)
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env MURKVALE_SCRIPT_OUT=${OUT}
          ${PROGRAM} --headless --script ${SCRIPT} --data-dir ${OUT}/data --assets ${assets} --seed-time 1000
          ${extra_options}
  WORKING_DIRECTORY ${OUT}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
set(failures "")
set(expect ${SOURCE_DIR}/${SUITE}/expect/${NAME})
set(expected_status 0)
if(EXISTS ${expect}/checks.txt)
  file(STRINGS ${expect}/checks.txt status_lines REGEX "^status [0-9]+$")
  foreach(line ${status_lines})
    string(REGEX REPLACE "^status " "" expected_status "${line}")
  endforeach()
endif()
if(NOT status EQUAL expected_status)
  message(FATAL_ERROR "${NAME}: the script failed (status ${status}, expected ${expected_status}):\n${output}")
endif()

foreach(kind data out)
  set(written_dir ${OUT}/data)
  if(kind STREQUAL "out")
    set(written_dir ${OUT})
  endif()
  file(GLOB expected_files ${expect}/${kind}/*)
  foreach(expected ${expected_files})
    get_filename_component(file ${expected} NAME)
    if(NOT EXISTS ${written_dir}/${file})
      string(APPEND failures "  ${file} was not written\n")
      continue()
    endif()
    file(READ ${expected} want)
    file(READ ${written_dir}/${file} got)
    if(NOT want STREQUAL got)
      string(APPEND failures "  ${file} differs:\n--- expected\n${want}\n--- written\n${got}\n---\n")
    endif()
  endforeach()
endforeach()

if(EXISTS ${expect}/checks.txt)
  file(STRINGS ${expect}/checks.txt checks)
  foreach(check ${checks})
    if(check MATCHES "^#" OR check STREQUAL "")
      continue()
    endif()
    if(check MATCHES "^(contains|lacks) ([^ ]+) (.+)$")
      set(kind ${CMAKE_MATCH_1})
      set(file ${CMAKE_MATCH_2})
      set(text "${CMAKE_MATCH_3}")
      if(NOT EXISTS ${OUT}/${file})
        string(APPEND failures "  ${file} was not written (${check})\n")
        continue()
      endif()
      file(READ ${OUT}/${file} content)
      string(FIND "${content}" "${text}" at)
      if(kind STREQUAL "contains" AND at EQUAL -1)
        string(APPEND failures "  ${file} does not contain \"${text}\"\n")
      elseif(kind STREQUAL "lacks" AND NOT at EQUAL -1)
        string(APPEND failures "  ${file} contains \"${text}\"\n")
      endif()
    elseif(check MATCHES "^output (.+)$")
      string(FIND "${output}" "${CMAKE_MATCH_1}" at)
      if(at EQUAL -1)
        string(APPEND failures "  the output does not contain \"${CMAKE_MATCH_1}\"\n")
      endif()
    elseif(check MATCHES "^status [0-9]+$")
      # checked above
    elseif(check MATCHES "^missing ([^ ]+)$")
      if(EXISTS ${OUT}/${CMAKE_MATCH_1})
        string(APPEND failures "  ${CMAKE_MATCH_1} exists\n")
      endif()
    else()
      string(APPEND failures "  checks.txt: cannot read \"${check}\"\n")
    endif()
  endforeach()
endif()

if(failures)
  message(FATAL_ERROR "${NAME}:\n${failures}\nprogram output:\n${output}")
endif()

if(SCREENS)
  file(GLOB shots ${OUT}/*.png)
  foreach(shot ${shots})
    get_filename_component(shot_name ${shot} NAME)
    set(reduced 1)
    if(QUANTIZE)
      execute_process(COMMAND /usr/bin/python3 -c
        "import sys; from PIL import Image; Image.open(sys.argv[1]).convert('RGB').quantize(256).save(sys.argv[2], optimize=True)"
        ${shot} ${SCREENS}/${shot_name} RESULT_VARIABLE reduced)
    endif()
    if(NOT reduced EQUAL 0)
      file(COPY ${shot} DESTINATION ${SCREENS})
    endif()
  endforeach()
endif()
