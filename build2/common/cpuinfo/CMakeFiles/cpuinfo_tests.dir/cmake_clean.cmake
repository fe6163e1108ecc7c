file(REMOVE_RECURSE
  "../../tests/cpuinfo_tests"
  "../../tests/cpuinfo_tests.pdb"
  "CMakeFiles/cpuinfo_tests.dir/tests/core_test.cpp.o"
  "CMakeFiles/cpuinfo_tests.dir/tests/core_test.cpp.o.d"
  "CMakeFiles/cpuinfo_tests.dir/tests/cpuinfo_test.cpp.o"
  "CMakeFiles/cpuinfo_tests.dir/tests/cpuinfo_test.cpp.o.d"
  "cpuinfo_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/cpuinfo_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
