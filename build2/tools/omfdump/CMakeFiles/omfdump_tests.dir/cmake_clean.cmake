file(REMOVE_RECURSE
  "../../tests/omfdump_tests"
  "../../tests/omfdump_tests.pdb"
  "CMakeFiles/omfdump_tests.dir/tests/dump_test.cpp.o"
  "CMakeFiles/omfdump_tests.dir/tests/dump_test.cpp.o.d"
  "omfdump_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/omfdump_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
