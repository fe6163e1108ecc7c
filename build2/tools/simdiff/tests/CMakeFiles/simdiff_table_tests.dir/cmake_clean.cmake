file(REMOVE_RECURSE
  "../../../tests/simdiff_table_tests"
  "../../../tests/simdiff_table_tests.pdb"
  "CMakeFiles/simdiff_table_tests.dir/cycle_words_test.cpp.o"
  "CMakeFiles/simdiff_table_tests.dir/cycle_words_test.cpp.o.d"
  "simdiff_table_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/simdiff_table_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
