file(REMOVE_RECURSE
  "../../../tests/options_tests"
  "../../../tests/options_tests.pdb"
  "CMakeFiles/options_tests.dir/analyser_test.cpp.o"
  "CMakeFiles/options_tests.dir/analyser_test.cpp.o.d"
  "CMakeFiles/options_tests.dir/option_file_test.cpp.o"
  "CMakeFiles/options_tests.dir/option_file_test.cpp.o.d"
  "CMakeFiles/options_tests.dir/texts_test.cpp.o"
  "CMakeFiles/options_tests.dir/texts_test.cpp.o.d"
  "CMakeFiles/options_tests.dir/values_test.cpp.o"
  "CMakeFiles/options_tests.dir/values_test.cpp.o.d"
  "options_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/options_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
