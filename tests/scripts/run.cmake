# Runs one play script with a fresh data directory (ctest entries script.<name> and window.<name>).
# -DPROGRAM=murkvale -DSCRIPT=file.txt -DOUT=output folder -DASSETS=asset root "-DOPTIONS=--demo;..."
# -DXVFB=xvfb-run: in a real window on a virtual display instead of headless. Leak detection is off there:
# the X11, D-Bus and GL drivers leave allocations in libraries they unload, which no suppression can name;
# the headless runs check our own code for leaks.
file(REMOVE_RECURSE ${OUT}/data)
file(MAKE_DIRECTORY ${OUT})
set(ENV{MURKVALE_SCRIPT_OUT} ${OUT})
if(XVFB)
  set(ENV{ASAN_OPTIONS} "detect_leaks=0:abort_on_error=1")
  set(command ${XVFB} -a ${PROGRAM})
else()
  set(command ${PROGRAM} --headless)
endif()
execute_process(
  COMMAND ${command} --script ${SCRIPT} --data-dir ${OUT}/data --assets ${ASSETS} --seed-time 1000 ${OPTIONS}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed (${status})")
endif()
