file(REMOVE_RECURSE
  "../../../tests/target_layer_tests"
  "../../../tests/target_layer_tests.pdb"
  "CMakeFiles/target_layer_tests.dir/analyzer_errors_test.cpp.o"
  "CMakeFiles/target_layer_tests.dir/analyzer_errors_test.cpp.o.d"
  "CMakeFiles/target_layer_tests.dir/callbacks_test.cpp.o"
  "CMakeFiles/target_layer_tests.dir/callbacks_test.cpp.o.d"
  "CMakeFiles/target_layer_tests.dir/catalogue_test.cpp.o"
  "CMakeFiles/target_layer_tests.dir/catalogue_test.cpp.o.d"
  "CMakeFiles/target_layer_tests.dir/dasm_cross_test.cpp.o"
  "CMakeFiles/target_layer_tests.dir/dasm_cross_test.cpp.o.d"
  "CMakeFiles/target_layer_tests.dir/dasm_sweep_test.cpp.o"
  "CMakeFiles/target_layer_tests.dir/dasm_sweep_test.cpp.o.d"
  "CMakeFiles/target_layer_tests.dir/dasm_test.cpp.o"
  "CMakeFiles/target_layer_tests.dir/dasm_test.cpp.o.d"
  "CMakeFiles/target_layer_tests.dir/file_reader_test.cpp.o"
  "CMakeFiles/target_layer_tests.dir/file_reader_test.cpp.o.d"
  "CMakeFiles/target_layer_tests.dir/helpers_test.cpp.o"
  "CMakeFiles/target_layer_tests.dir/helpers_test.cpp.o.d"
  "CMakeFiles/target_layer_tests.dir/instruction_group_test.cpp.o"
  "CMakeFiles/target_layer_tests.dir/instruction_group_test.cpp.o.d"
  "CMakeFiles/target_layer_tests.dir/settings_test.cpp.o"
  "CMakeFiles/target_layer_tests.dir/settings_test.cpp.o.d"
  "target_layer_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/target_layer_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
