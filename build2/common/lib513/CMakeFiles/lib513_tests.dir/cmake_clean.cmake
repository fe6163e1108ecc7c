file(REMOVE_RECURSE
  "../../tests/lib513_tests"
  "../../tests/lib513_tests.pdb"
  "CMakeFiles/lib513_tests.dir/tests/library_test.cpp.o"
  "CMakeFiles/lib513_tests.dir/tests/library_test.cpp.o.d"
  "lib513_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/lib513_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
