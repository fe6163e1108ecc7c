file(REMOVE_RECURSE
  "../../tests/omf_tests"
  "../../tests/omf_tests.pdb"
  "CMakeFiles/omf_tests.dir/tests/fixup_test.cpp.o"
  "CMakeFiles/omf_tests.dir/tests/fixup_test.cpp.o.d"
  "CMakeFiles/omf_tests.dir/tests/omf_test.cpp.o"
  "CMakeFiles/omf_tests.dir/tests/omf_test.cpp.o.d"
  "omf_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/omf_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
