# The analysis windows' models (coverage, performance, the kernel's
# objects) over simulator and emulator sessions, and their views
# offscreen.
set(analysis_dir ${PROJECT_SOURCE_DIR}/debugger/windows/analysis)
set(analysis_main_tests ${PROJECT_SOURCE_DIR}/debugger/windows/main/tests)
set(analysis_core_tests ${PROJECT_SOURCE_DIR}/debugger/core/tests)
set(analysis_deps stand_in_common stand_in_manager stand_in_wvboot Wv513f3 Wd513s1 Wd513e2 scripted_emulator UxUSB
    data_513_csv debugger_stack_programs debugger_service_programs)
m513_gtest(debug_analysis_windows_tests
  ${analysis_main_tests}/windows_fixture.cpp
  ${analysis_core_tests}/host_fixture.cpp
  ${analysis_dir}/coverage/tests/coverage_window_test.cpp
  ${analysis_dir}/performance/tests/performance_window_test.cpp
  ${analysis_dir}/rtos/tests/object_window_test.cpp)
target_link_libraries(debug_analysis_windows_tests PRIVATE m513_debug_windows)
add_dependencies(debug_analysis_windows_tests ${analysis_deps})
target_compile_definitions(debug_analysis_windows_tests PRIVATE
  M513_KERNEL_PROGRAMS="${PROJECT_BINARY_DIR}/debugger/engine/tests/programs")

if(M513_HAVE_GUI)
  m513_qtest(debug_analysis_views_tests ${analysis_main_tests}/view_main.cpp ${analysis_main_tests}/windows_fixture.cpp
             ${analysis_core_tests}/host_fixture.cpp ${analysis_dir}/coverage/tests/coverage_view_test.cpp
             ${analysis_dir}/performance/tests/performance_view_test.cpp)
  target_link_libraries(debug_analysis_views_tests PRIVATE m513_debug_windows_qt GTest::gtest)
  add_dependencies(debug_analysis_views_tests ${analysis_deps})
  target_compile_definitions(debug_analysis_views_tests PRIVATE
    M513_KERNEL_PROGRAMS="${PROJECT_BINARY_DIR}/debugger/engine/tests/programs")
endif()
