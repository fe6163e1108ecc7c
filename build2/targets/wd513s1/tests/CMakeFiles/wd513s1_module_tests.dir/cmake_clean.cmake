file(REMOVE_RECURSE
  "../../../tests/wd513s1_module_tests"
  "../../../tests/wd513s1_module_tests.pdb"
  "CMakeFiles/wd513s1_module_tests.dir/module_test.cpp.o"
  "CMakeFiles/wd513s1_module_tests.dir/module_test.cpp.o.d"
  "wd513s1_module_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/wd513s1_module_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
