file(REMOVE_RECURSE
  "../../tests/i64_tests"
  "../../tests/i64_tests.pdb"
  "CMakeFiles/i64_tests.dir/tests/edge_case_test.cpp.o"
  "CMakeFiles/i64_tests.dir/tests/edge_case_test.cpp.o.d"
  "CMakeFiles/i64_tests.dir/tests/reference_test.cpp.o"
  "CMakeFiles/i64_tests.dir/tests/reference_test.cpp.o.d"
  "CMakeFiles/i64_tests.dir/tests/text_test.cpp.o"
  "CMakeFiles/i64_tests.dir/tests/text_test.cpp.o.d"
  "i64_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/i64_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
