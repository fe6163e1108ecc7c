file(REMOVE_RECURSE
  "../../../tests/simrun_tests"
  "../../../tests/simrun_tests.pdb"
  "CMakeFiles/simrun_tests.dir/commands_test.cpp.o"
  "CMakeFiles/simrun_tests.dir/commands_test.cpp.o.d"
  "CMakeFiles/simrun_tests.dir/standins_test.cpp.o"
  "CMakeFiles/simrun_tests.dir/standins_test.cpp.o.d"
  "simrun_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/simrun_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
