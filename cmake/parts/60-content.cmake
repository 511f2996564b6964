# test_content: the content lint over the shipped assets/DefaultData files, through the game's loader.
file(GLOB_RECURSE MURKVALE_CONTENT_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/content/*.cpp)
if(MURKVALE_CONTENT_TESTS AND TARGET mv_data)
  add_executable(test_content ${MURKVALE_CONTENT_TESTS})
  target_include_directories(test_content PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(test_content PRIVATE mv_data GTest::gtest GTest::gtest_main)
  target_compile_definitions(test_content PRIVATE MURKVALE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(test_content TEST_PREFIX "test_content." DISCOVERY_TIMEOUT 60 PROPERTIES LABELS content)
endif()

# murkvale_balance: the balance report (docs/balance.md), fights run by the combat rules' driver.
if(TARGET mv_combat AND EXISTS ${CMAKE_SOURCE_DIR}/src/combat/CCombatDriver.h)
  add_executable(murkvale_balance
    ${CMAKE_SOURCE_DIR}/tools/balance/balance_main.cpp
    ${CMAKE_SOURCE_DIR}/tools/balance/BalanceEconomy.cpp
    ${CMAKE_SOURCE_DIR}/tools/balance/BalanceParty.cpp
    ${CMAKE_SOURCE_DIR}/tools/balance/BalancePolicy.cpp)
  target_link_libraries(murkvale_balance PRIVATE mv_combat)
  target_compile_definitions(murkvale_balance PRIVATE MURKVALE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()

# The promises of the curve (the verdict of docs/balance.md) as a test: the tool exits with 3 when one
# fails, so a change of the content or of the combat rules that breaks the curve shows up in ctest.
if(TARGET murkvale_balance)
  add_test(NAME balance_promises
           COMMAND murkvale_balance --fights 200 --out ${CMAKE_CURRENT_BINARY_DIR}/balance-check.md)
  set_tests_properties(balance_promises PROPERTIES LABELS content TIMEOUT 900)
endif()
