file(REMOVE_RECURSE
  "../../../tests/wv513f3_executor_tests"
  "../../../tests/wv513f3_executor_tests.pdb"
  "CMakeFiles/wv513f3_executor_tests.dir/assembled_image.cpp.o"
  "CMakeFiles/wv513f3_executor_tests.dir/assembled_image.cpp.o.d"
  "CMakeFiles/wv513f3_executor_tests.dir/case_machine.cpp.o"
  "CMakeFiles/wv513f3_executor_tests.dir/case_machine.cpp.o.d"
  "CMakeFiles/wv513f3_executor_tests.dir/count_loop_test.cpp.o"
  "CMakeFiles/wv513f3_executor_tests.dir/count_loop_test.cpp.o.d"
  "CMakeFiles/wv513f3_executor_tests.dir/coverage_marks_test.cpp.o"
  "CMakeFiles/wv513f3_executor_tests.dir/coverage_marks_test.cpp.o.d"
  "CMakeFiles/wv513f3_executor_tests.dir/decode_cases_test.cpp.o"
  "CMakeFiles/wv513f3_executor_tests.dir/decode_cases_test.cpp.o.d"
  "CMakeFiles/wv513f3_executor_tests.dir/executor_cases_test.cpp.o"
  "CMakeFiles/wv513f3_executor_tests.dir/executor_cases_test.cpp.o.d"
  "CMakeFiles/wv513f3_executor_tests.dir/interrupt_frames_test.cpp.o"
  "CMakeFiles/wv513f3_executor_tests.dir/interrupt_frames_test.cpp.o.d"
  "CMakeFiles/wv513f3_executor_tests.dir/memory_helpers_test.cpp.o"
  "CMakeFiles/wv513f3_executor_tests.dir/memory_helpers_test.cpp.o.d"
  "CMakeFiles/wv513f3_executor_tests.dir/one_byte_sweep_test.cpp.o"
  "CMakeFiles/wv513f3_executor_tests.dir/one_byte_sweep_test.cpp.o.d"
  "CMakeFiles/wv513f3_executor_tests.dir/operand_map_snippets_test.cpp.o"
  "CMakeFiles/wv513f3_executor_tests.dir/operand_map_snippets_test.cpp.o.d"
  "CMakeFiles/wv513f3_executor_tests.dir/second_byte_loops_test.cpp.o"
  "CMakeFiles/wv513f3_executor_tests.dir/second_byte_loops_test.cpp.o.d"
  "CMakeFiles/wv513f3_executor_tests.dir/second_core_cases_test.cpp.o"
  "CMakeFiles/wv513f3_executor_tests.dir/second_core_cases_test.cpp.o.d"
  "CMakeFiles/wv513f3_executor_tests.dir/second_core_executors_test.cpp.o"
  "CMakeFiles/wv513f3_executor_tests.dir/second_core_executors_test.cpp.o.d"
  "CMakeFiles/wv513f3_executor_tests.dir/second_core_strings_test.cpp.o"
  "CMakeFiles/wv513f3_executor_tests.dir/second_core_strings_test.cpp.o.d"
  "wv513f3_executor_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/wv513f3_executor_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
