# Tests of the watch and local windows and of the variable trees they
# stand on.
m513_gtest(debug_trees_model_tests
  tree_selection_test.cpp
  var_tree_test.cpp
  watch_read_test.cpp)
target_link_libraries(debug_trees_model_tests PRIVATE m513_debug_windows)

set(core_tests ${PROJECT_SOURCE_DIR}/debugger/core/tests)
m513_gtest(debug_watch_window_tests
  watch_local_test.cpp
  windows_fixture.cpp
  ${core_tests}/host_fixture.cpp)
target_link_libraries(debug_watch_window_tests PRIVATE m513_debug_windows)
add_dependencies(debug_watch_window_tests stand_in_common stand_in_manager stand_in_wvboot Wv513f3 Wd513s1 Wd513e2
                 scripted_emulator UxUSB data_513_csv)

if(M513_HAVE_GUI)
  m513_qtest(debug_trees_view_tests view_main.cpp windows_fixture.cpp ${core_tests}/host_fixture.cpp
             tree_view_test.cpp)
  target_link_libraries(debug_trees_view_tests PRIVATE m513_debug_windows_qt m513_debugger_module GTest::gtest)
  add_dependencies(debug_trees_view_tests stand_in_common stand_in_manager stand_in_wvboot Wv513f3 Wd513s1 Wd513e2
                   scripted_emulator UxUSB data_513_csv)
endif()

# The variable windows over a compiled program stopped in a function.
m513_gtest(debug_stopped_program_tests stopped_program_test.cpp windows_fixture.cpp ${core_tests}/host_fixture.cpp)
target_link_libraries(debug_stopped_program_tests PRIVATE m513_debug_windows)
add_dependencies(debug_stopped_program_tests stand_in_common stand_in_manager stand_in_wvboot Wv513f3 Wd513s1 Wd513e2
                 scripted_emulator UxUSB data_513_csv debugger_variable_programs)
target_compile_definitions(debug_stopped_program_tests PRIVATE
                           M513_MODULE_PROGRAMS="${CMAKE_BINARY_DIR}/debugger/core/tests/programs")
