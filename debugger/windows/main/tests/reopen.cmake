# Tests of the windows a set-up file reopens.
m513_gtest(debug_reopen_tests
  ${core_tests}/host_fixture.cpp
  reopen_test.cpp)
target_link_libraries(debug_reopen_tests PRIVATE m513_debug_windows)
add_dependencies(debug_reopen_tests stand_in_common stand_in_manager stand_in_wvboot Wv513f3 Wd513s1 Wd513e2
                 scripted_emulator UxUSB data_513_csv)
