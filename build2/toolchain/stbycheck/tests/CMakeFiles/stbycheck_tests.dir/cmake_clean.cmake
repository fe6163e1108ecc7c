file(REMOVE_RECURSE
  "../../../tests/stbycheck_tests"
  "../../../tests/stbycheck_tests.pdb"
  "CMakeFiles/stbycheck_tests.dir/module_test.cpp.o"
  "CMakeFiles/stbycheck_tests.dir/module_test.cpp.o.d"
  "CMakeFiles/stbycheck_tests.dir/opcode_table_test.cpp.o"
  "CMakeFiles/stbycheck_tests.dir/opcode_table_test.cpp.o.d"
  "CMakeFiles/stbycheck_tests.dir/scan_test.cpp.o"
  "CMakeFiles/stbycheck_tests.dir/scan_test.cpp.o.d"
  "stbycheck_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/stbycheck_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
