file(REMOVE_RECURSE
  "../../tests/omf_case_objects_tests"
  "../../tests/omf_case_objects_tests.pdb"
  "CMakeFiles/omf_case_objects_tests.dir/tests/case_objects_test.cpp.o"
  "CMakeFiles/omf_case_objects_tests.dir/tests/case_objects_test.cpp.o.d"
  "omf_case_objects_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/omf_case_objects_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
