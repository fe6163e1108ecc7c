file(REMOVE_RECURSE
  "../../../tests/wv513f3_table_tests"
  "../../../tests/wv513f3_table_tests.pdb"
  "CMakeFiles/wv513f3_table_tests.dir/one_byte_decode_test.cpp.o"
  "CMakeFiles/wv513f3_table_tests.dir/one_byte_decode_test.cpp.o.d"
  "CMakeFiles/wv513f3_table_tests.dir/opcode_table_test.cpp.o"
  "CMakeFiles/wv513f3_table_tests.dir/opcode_table_test.cpp.o.d"
  "CMakeFiles/wv513f3_table_tests.dir/operand_map_decode_test.cpp.o"
  "CMakeFiles/wv513f3_table_tests.dir/operand_map_decode_test.cpp.o.d"
  "CMakeFiles/wv513f3_table_tests.dir/second_byte_decode_test.cpp.o"
  "CMakeFiles/wv513f3_table_tests.dir/second_byte_decode_test.cpp.o.d"
  "CMakeFiles/wv513f3_table_tests.dir/second_core_table_test.cpp.o"
  "CMakeFiles/wv513f3_table_tests.dir/second_core_table_test.cpp.o.d"
  "wv513f3_table_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/wv513f3_table_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
