file(REMOVE_RECURSE
  "../../../tests/wv513f3_operand_tests"
  "../../../tests/wv513f3_operand_tests.pdb"
  "CMakeFiles/wv513f3_operand_tests.dir/operand_cases_test.cpp.o"
  "CMakeFiles/wv513f3_operand_tests.dir/operand_cases_test.cpp.o.d"
  "CMakeFiles/wv513f3_operand_tests.dir/operand_oracle.cpp.o"
  "CMakeFiles/wv513f3_operand_tests.dir/operand_oracle.cpp.o.d"
  "CMakeFiles/wv513f3_operand_tests.dir/operand_sweep.cpp.o"
  "CMakeFiles/wv513f3_operand_tests.dir/operand_sweep.cpp.o.d"
  "CMakeFiles/wv513f3_operand_tests.dir/operand_table_test.cpp.o"
  "CMakeFiles/wv513f3_operand_tests.dir/operand_table_test.cpp.o.d"
  "wv513f3_operand_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/wv513f3_operand_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
