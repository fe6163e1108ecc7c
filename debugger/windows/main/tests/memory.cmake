# Tests of the memory window(s).
m513_gtest(debug_memory_window_tests memory_model_test.cpp memory_edit_test.cpp memory_doc_test.cpp
           windows_fixture.cpp ${PROJECT_SOURCE_DIR}/debugger/core/tests/host_fixture.cpp)
target_link_libraries(debug_memory_window_tests PRIVATE m513_debug_windows)
add_dependencies(debug_memory_window_tests stand_in_common stand_in_manager stand_in_wvboot Wv513f3 Wd513s1 Wd513e2
                 scripted_emulator UxUSB data_513_csv debugger_core_programs)
# A program with line records, for the caret's source line.
target_compile_definitions(debug_memory_window_tests PRIVATE
  M513_CORE_PROGRAMS="${CMAKE_BINARY_DIR}/debugger/core/tests/programs")

if(M513_HAVE_GUI)
  m513_qtest(debug_memory_view_tests view_main.cpp windows_fixture.cpp
             ${PROJECT_SOURCE_DIR}/debugger/core/tests/host_fixture.cpp memory_view_test.cpp)
  target_link_libraries(debug_memory_view_tests PRIVATE m513_debug_windows_qt GTest::gtest)
  add_dependencies(debug_memory_view_tests stand_in_common stand_in_manager stand_in_wvboot Wv513f3 Wd513s1
                   Wd513e2 scripted_emulator UxUSB data_513_csv)
endif()
