file(REMOVE_RECURSE
  "../../../tests/convert_tests"
  "../../../tests/convert_tests.pdb"
  "CMakeFiles/convert_tests.dir/records_test.cpp.o"
  "CMakeFiles/convert_tests.dir/records_test.cpp.o.d"
  "convert_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/convert_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
