# Runs one combat play script headless and checks what it left behind.
#   -DPROGRAM= -DSCRIPT= -DNAME= -DOUT= -DASSETS= -DSOURCE_DIR= [-DSHOTS=<dir to copy the shots into>]
# The script's header lines choose the start:
#   # save: NAME        the profile of tests/combat/saves/NAME/ seeds the data directory
#   # options: ...      program options (for instance --start-combat 1,boss); --seed-time 1000 comes first
# After the run each line of tests/combat/expect/NAME.txt must hold:
#   contains FILE TEXT / lacks FILE TEXT   an output file (relative to OUT; data/... for the saves)

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/data)
file(STRINGS ${SCRIPT} save_line LIMIT_COUNT 1 REGEX "^# save:")
if(save_line)
  string(REGEX REPLACE "^# save: *" "" save "${save_line}")
  file(GLOB seed_files ${SOURCE_DIR}/tests/combat/saves/${save}/*)
  file(COPY ${seed_files} DESTINATION ${OUT}/data)
endif()
file(STRINGS ${SCRIPT} options_line LIMIT_COUNT 1 REGEX "^# options:")
string(REGEX REPLACE "^# options: *" "" options "${options_line}")
separate_arguments(options)

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env MURKVALE_SCRIPT_OUT=${OUT}
          ${PROGRAM} --headless --script ${SCRIPT} --data-dir ${OUT}/data --assets ${ASSETS} --seed-time 1000
          ${options}
  WORKING_DIRECTORY ${OUT}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NAME}: the script failed (${status}):\n${output}")
endif()

set(failures "")
set(expect ${SOURCE_DIR}/tests/combat/expect/${NAME}.txt)
if(EXISTS ${expect})
  file(STRINGS ${expect} checks)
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
    else()
      string(APPEND failures "  ${NAME}.txt: cannot read \"${check}\"\n")
    endif()
  endforeach()
endif()
if(failures)
  message(FATAL_ERROR "${NAME}:\n${failures}\nprogram output:\n${output}")
endif()

if(SHOTS)
  file(GLOB shots ${OUT}/*.png)
  # Kept small for the docs: 256 colours are plenty for the pixel-art screens.
  foreach(shot ${shots})
    get_filename_component(shot_name ${shot} NAME)
    execute_process(COMMAND /usr/bin/python3 -c
      "import sys; from PIL import Image; Image.open(sys.argv[1]).convert('RGB').quantize(256).save(sys.argv[2], optimize=True)"
      ${shot} ${SHOTS}/${shot_name} RESULT_VARIABLE quantized)
    if(NOT quantized EQUAL 0)
      file(COPY ${shot} DESTINATION ${SHOTS})
    endif()
  endforeach()
endif()
