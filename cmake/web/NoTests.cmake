# Stand-ins for the test framework's targets in the browser build, so the test programs can be declared (they
# are never built: the browser build asks for the murkvale target alone).
foreach(mv_fake GTest::gtest GTest::gtest_main GTest::gmock GTest::gmock_main)
  if(NOT TARGET ${mv_fake})
    add_library(${mv_fake} INTERFACE IMPORTED)
  endif()
endforeach()
