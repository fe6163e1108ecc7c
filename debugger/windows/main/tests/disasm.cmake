# Tests of the disasm window(s).
m513_gtest(debug_disasm_window_tests
  windows_fixture.cpp
  ${core_tests}/host_fixture.cpp
  disasm_fake_target.cpp
  disasm_history_test.cpp
  disasm_memory_test.cpp
  disasm_window_test.cpp
  disasm_steps_test.cpp
  disasm_commands_test.cpp)
target_link_libraries(debug_disasm_window_tests PRIVATE m513_debug_windows)
add_dependencies(debug_disasm_window_tests stand_in_common stand_in_manager stand_in_wvboot Wv513f3 Wd513s1 Wd513e2
                 scripted_emulator UxUSB data_513_csv)

if(M513_HAVE_GUI)
  m513_qtest(debug_disasm_view_tests view_main.cpp windows_fixture.cpp ${core_tests}/host_fixture.cpp
             disasm_fake_target.cpp disasm_view_test.cpp)
  target_link_libraries(debug_disasm_view_tests PRIVATE m513_debug_windows_qt GTest::gtest)
  add_dependencies(debug_disasm_view_tests stand_in_common stand_in_manager stand_in_wvboot Wv513f3 Wd513s1 Wd513e2
                   scripted_emulator UxUSB data_513_csv)
endif()
