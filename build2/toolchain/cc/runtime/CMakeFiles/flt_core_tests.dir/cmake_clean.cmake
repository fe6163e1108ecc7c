file(REMOVE_RECURSE
  "../../../tests/flt_core_tests"
  "../../../tests/flt_core_tests.pdb"
  "CMakeFiles/flt_core_tests.dir/float/tests/flt_core_test.cpp.o"
  "CMakeFiles/flt_core_tests.dir/float/tests/flt_core_test.cpp.o.d"
  "flt_core_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/flt_core_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
