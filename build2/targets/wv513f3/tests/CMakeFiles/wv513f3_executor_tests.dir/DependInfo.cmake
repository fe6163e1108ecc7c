
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/targets/wv513f3/tests/assembled_image.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/assembled_image.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/assembled_image.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/case_machine.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/case_machine.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/case_machine.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/count_loop_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/count_loop_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/count_loop_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/coverage_marks_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/coverage_marks_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/coverage_marks_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/decode_cases_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/decode_cases_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/decode_cases_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/executor_cases_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/executor_cases_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/executor_cases_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/interrupt_frames_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/interrupt_frames_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/interrupt_frames_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/memory_helpers_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/memory_helpers_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/memory_helpers_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/one_byte_sweep_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/one_byte_sweep_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/one_byte_sweep_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/operand_map_snippets_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/operand_map_snippets_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/operand_map_snippets_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/second_byte_loops_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/second_byte_loops_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/second_byte_loops_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/second_core_cases_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/second_core_cases_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/second_core_cases_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/second_core_executors_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/second_core_executors_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/second_core_executors_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/second_core_strings_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/second_core_strings_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_executor_tests.dir/second_core_strings_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/targets/wv513f3/CMakeFiles/wv513f3_engine.dir/DependInfo.cmake"
  "/work/h58b/build2/common/abs_image/CMakeFiles/m513_abs_image.dir/DependInfo.cmake"
  "/work/h58b/build2/targets/memmap/CMakeFiles/m513_memmap.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  "/work/h58b/build2/common/omf/CMakeFiles/m513_omf.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
