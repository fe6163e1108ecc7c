file(REMOVE_RECURSE
  "../../tests/msgc_tests"
  "../../tests/msgc_tests.pdb"
  "CMakeFiles/msgc_tests.dir/tests/msgc_test.cpp.o"
  "CMakeFiles/msgc_tests.dir/tests/msgc_test.cpp.o.d"
  "msgc_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/msgc_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
