# The data tools and fuzz targets: murkvale-check (loads a database and a profile and prints a
# summary) and the libFuzzer targets of the data-file parser and the three save readers.

if(EXISTS ${CMAKE_SOURCE_DIR}/tools/check/main.cpp)
  add_executable(murkvale-check ${CMAKE_SOURCE_DIR}/tools/check/main.cpp)
  target_link_libraries(murkvale-check PRIVATE mv_data)
endif()

murkvale_fuzzer(datafile mv_data)
murkvale_fuzzer(save_user mv_data)
murkvale_fuzzer(save_charactor mv_data)
murkvale_fuzzer(save_item mv_data)

# The check program against the small fixtures: a whole profile loads, a damaged one is named.
if(TARGET murkvale-check)
  set(mv_data_fixtures ${CMAKE_SOURCE_DIR}/tests/fixtures/data)
  add_test(NAME data.check.profile_loads
           COMMAND murkvale-check --assets ${mv_data_fixtures}/db --data-dir ${mv_data_fixtures}/profile-party)
  set_tests_properties(data.check.profile_loads PROPERTIES LABELS data
                       PASS_REGULAR_EXPRESSION "companion Lia .* level  4")
  add_test(NAME data.check.damaged_profile_fails
           COMMAND murkvale-check --assets ${mv_data_fixtures}/db --data-dir ${mv_data_fixtures}/profile-damaged)
  set_tests_properties(data.check.damaged_profile_fails PROPERTIES LABELS data WILL_FAIL TRUE)
  add_test(NAME data.check.damaged_profile_message
           COMMAND murkvale-check --assets ${mv_data_fixtures}/db --data-dir ${mv_data_fixtures}/profile-damaged)
  set_tests_properties(data.check.damaged_profile_message PROPERTIES LABELS data
                       PASS_REGULAR_EXPRESSION "userhascharactor.dat, line 1: the companion count is 5")
  add_test(NAME data.check.missing_database_fails COMMAND murkvale-check --assets ${mv_data_fixtures}/no-such-dir
                                                          --data-dir ${mv_data_fixtures}/profile-party)
  set_tests_properties(data.check.missing_database_fails PROPERTIES LABELS data WILL_FAIL TRUE)
  # A data directory that is a file is an error, not "no profile yet".
  add_test(NAME data.check.data_dir_is_a_file_fails
           COMMAND murkvale-check --assets ${mv_data_fixtures}/db --data-dir ${mv_data_fixtures}/profile-party/user.dat)
  set_tests_properties(data.check.data_dir_is_a_file_fails PROPERTIES LABELS data WILL_FAIL TRUE)
  add_test(NAME data.check.data_dir_is_a_file_message
           COMMAND murkvale-check --assets ${mv_data_fixtures}/db --data-dir ${mv_data_fixtures}/profile-party/user.dat)
  set_tests_properties(data.check.data_dir_is_a_file_message PROPERTIES LABELS data
                       PASS_REGULAR_EXPRESSION "profile-party/user.dat is not a folder")
  # The largest stats give the largest abilities, never a wrapped negative number (the sanitized
  # build also stops on a float converted out of the int range).
  add_test(NAME data.check.huge_stats_print_in_range
           COMMAND murkvale-check --assets ${mv_data_fixtures}/db --data-dir ${mv_data_fixtures}/profile-huge)
  set_tests_properties(data.check.huge_stats_print_in_range PROPERTIES LABELS data
                       PASS_REGULAR_EXPRESSION "ATK 2147483647 DEF 2147483647 MATK 2147483647"
                       FAIL_REGULAR_EXPRESSION "-2147483648|runtime error")
endif()
