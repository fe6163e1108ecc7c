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

# The step unit of the active code window, over a compiled program.
m513_gtest(debug_code_view_query_tests windows_fixture.cpp ${core_tests}/host_fixture.cpp code_view_query_test.cpp)
target_link_libraries(debug_code_view_query_tests PRIVATE m513_debug_windows)
add_dependencies(debug_code_view_query_tests stand_in_common stand_in_manager stand_in_wvboot Wv513f3 Wd513s1 Wd513e2
                 scripted_emulator UxUSB data_513_csv debugger_variable_programs)
target_compile_definitions(debug_code_view_query_tests PRIVATE
                           M513_MODULE_PROGRAMS="${CMAKE_BINARY_DIR}/debugger/core/tests/programs")
