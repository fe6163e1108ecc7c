file(REMOVE_RECURSE
  "../tests/float_tests"
  "../tests/float_tests.pdb"
  "CMakeFiles/float_tests.dir/float/tests/float_convert_test.cpp.o"
  "CMakeFiles/float_tests.dir/float/tests/float_convert_test.cpp.o.d"
  "float_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/float_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
