file(REMOVE_RECURSE
  "../../../tests/ccrun_tests"
  "../../../tests/ccrun_tests.pdb"
  "CMakeFiles/ccrun_tests.dir/ccrun_units_test.cpp.o"
  "CMakeFiles/ccrun_tests.dir/ccrun_units_test.cpp.o.d"
  "ccrun_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/ccrun_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
