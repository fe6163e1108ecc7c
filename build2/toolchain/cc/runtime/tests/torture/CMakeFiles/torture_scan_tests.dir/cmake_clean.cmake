file(REMOVE_RECURSE
  "../../../../../tests/torture_scan_tests"
  "../../../../../tests/torture_scan_tests.pdb"
  "CMakeFiles/torture_scan_tests.dir/torture_scan_test.cpp.o"
  "CMakeFiles/torture_scan_tests.dir/torture_scan_test.cpp.o.d"
  "torture_scan_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/torture_scan_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
