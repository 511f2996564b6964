# Plays the same run from two data folders whose paths differ in length and fails when anything the runs
# leave behind differs: a seed (or a bug report's --seed-time) must replay wherever the player's folder is.
#   -DPROGRAM= -DOUT= -DARGS="<program options>"  [-DSAVES=<folder of save files to start from>]
# Each run gets OUT/<folder>/ as its output folder (MURKVALE_SCRIPT_OUT) and OUT/<folder>/data as its data
# folder; after both, their output (stdout and stderr) and every file under the two folders must be equal.

separate_arguments(args UNIX_COMMAND "${ARGS}")
set(short ${OUT}/a)
set(long ${OUT}/a-folder-whose-path-is-longer-by-many-letters)
file(REMOVE_RECURSE ${OUT})
foreach(which short long)
  set(folder ${${which}})
  file(MAKE_DIRECTORY ${folder}/data)
  if(SAVES)
    file(GLOB save_files ${SAVES}/*)
    file(COPY ${save_files} DESTINATION ${folder}/data)
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env MURKVALE_SCRIPT_OUT=${folder} ${PROGRAM} ${args} --data-dir ${folder}/data
    WORKING_DIRECTORY ${folder}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  # What the game prints may name its folder; the rest of the line must agree.
  string(REPLACE "${folder}" "<folder>" output "${output}")
  set(output_${which} "${output}")
  set(status_${which} "${status}")
endforeach()

if(NOT status_short STREQUAL status_long)
  message(FATAL_ERROR "the runs ended differently: status ${status_short} from ${short}, ${status_long} "
                      "from ${long}")
endif()
file(WRITE ${OUT}/output-short.txt "${output_short}")
file(WRITE ${OUT}/output-long.txt "${output_long}")
if(NOT output_short STREQUAL output_long)
  message(FATAL_ERROR "the runs printed different things (${OUT}/output-short.txt against "
                      "${OUT}/output-long.txt)")
endif()

file(GLOB_RECURSE files_short RELATIVE ${short} ${short}/*)
file(GLOB_RECURSE files_long RELATIVE ${long} ${long}/*)
list(SORT files_short)
list(SORT files_long)
if(NOT files_short STREQUAL files_long)
  message(FATAL_ERROR "the runs left different files:\n${short}: ${files_short}\n${long}: ${files_long}")
endif()
set(different "")
foreach(file ${files_short})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${short}/${file} ${long}/${file}
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND different ${file})
  endif()
endforeach()
if(different)
  message(FATAL_ERROR "these files differ between ${short} and ${long}: ${different}")
endif()
list(LENGTH files_short count)
message(STATUS "the same from both folders: the output and ${count} files")
