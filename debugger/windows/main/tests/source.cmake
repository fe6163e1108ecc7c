# Tests of the source window(s).
m513_gtest(debug_source_window_tests
  ${CMAKE_CURRENT_LIST_DIR}/windows_fixture.cpp
  ${PROJECT_SOURCE_DIR}/debugger/core/tests/host_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/source_doc_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/source_view_model_test.cpp)
target_link_libraries(debug_source_window_tests PRIVATE m513_debug_windows)
add_dependencies(debug_source_window_tests stand_in_common stand_in_manager stand_in_wvboot Wv513f3 Wd513s1 Wd513e2
                 scripted_emulator UxUSB data_513_csv debugger_variable_programs)
# The value tips evaluate the words of a compiled program.
target_compile_definitions(debug_source_window_tests PRIVATE
                           M513_MODULE_PROGRAMS="${CMAKE_BINARY_DIR}/debugger/core/tests/programs")

if(M513_HAVE_GUI)
  m513_qtest(debug_source_view_tests ${CMAKE_CURRENT_LIST_DIR}/view_main.cpp
             ${CMAKE_CURRENT_LIST_DIR}/windows_fixture.cpp
             ${PROJECT_SOURCE_DIR}/debugger/core/tests/host_fixture.cpp
             ${CMAKE_CURRENT_LIST_DIR}/source_view_test.cpp)
  target_link_libraries(debug_source_view_tests PRIVATE m513_debug_windows_qt m513_debugger_module GTest::gtest)
  add_dependencies(debug_source_view_tests stand_in_common stand_in_manager stand_in_wvboot Wv513f3 Wd513s1 Wd513e2
                   scripted_emulator UxUSB data_513_csv debugger_variable_programs)
  target_compile_definitions(debug_source_view_tests PRIVATE
                             M513_MODULE_PROGRAMS="${CMAKE_BINARY_DIR}/debugger/core/tests/programs")
endif()
