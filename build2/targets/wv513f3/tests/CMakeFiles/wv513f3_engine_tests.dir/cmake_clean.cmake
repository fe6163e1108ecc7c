file(REMOVE_RECURSE
  "../../../tests/wv513f3_engine_tests"
  "../../../tests/wv513f3_engine_tests.pdb"
  "CMakeFiles/wv513f3_engine_tests.dir/checkpoint_test.cpp.o"
  "CMakeFiles/wv513f3_engine_tests.dir/checkpoint_test.cpp.o.d"
  "CMakeFiles/wv513f3_engine_tests.dir/ea_access_test.cpp.o"
  "CMakeFiles/wv513f3_engine_tests.dir/ea_access_test.cpp.o.d"
  "CMakeFiles/wv513f3_engine_tests.dir/events_test.cpp.o"
  "CMakeFiles/wv513f3_engine_tests.dir/events_test.cpp.o.d"
  "CMakeFiles/wv513f3_engine_tests.dir/map_test.cpp.o"
  "CMakeFiles/wv513f3_engine_tests.dir/map_test.cpp.o.d"
  "CMakeFiles/wv513f3_engine_tests.dir/other_core_run_test.cpp.o"
  "CMakeFiles/wv513f3_engine_tests.dir/other_core_run_test.cpp.o.d"
  "CMakeFiles/wv513f3_engine_tests.dir/plain_bits_test.cpp.o"
  "CMakeFiles/wv513f3_engine_tests.dir/plain_bits_test.cpp.o.d"
  "CMakeFiles/wv513f3_engine_tests.dir/predecode_memory_test.cpp.o"
  "CMakeFiles/wv513f3_engine_tests.dir/predecode_memory_test.cpp.o.d"
  "CMakeFiles/wv513f3_engine_tests.dir/prefix_test.cpp.o"
  "CMakeFiles/wv513f3_engine_tests.dir/prefix_test.cpp.o.d"
  "CMakeFiles/wv513f3_engine_tests.dir/primitives_test.cpp.o"
  "CMakeFiles/wv513f3_engine_tests.dir/primitives_test.cpp.o.d"
  "CMakeFiles/wv513f3_engine_tests.dir/run_loop_test.cpp.o"
  "CMakeFiles/wv513f3_engine_tests.dir/run_loop_test.cpp.o.d"
  "CMakeFiles/wv513f3_engine_tests.dir/step_test.cpp.o"
  "CMakeFiles/wv513f3_engine_tests.dir/step_test.cpp.o.d"
  "wv513f3_engine_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/wv513f3_engine_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
