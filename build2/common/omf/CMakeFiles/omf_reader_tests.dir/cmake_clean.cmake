file(REMOVE_RECURSE
  "../../tests/omf_reader_tests"
  "../../tests/omf_reader_tests.pdb"
  "CMakeFiles/omf_reader_tests.dir/tests/decode_test.cpp.o"
  "CMakeFiles/omf_reader_tests.dir/tests/decode_test.cpp.o.d"
  "CMakeFiles/omf_reader_tests.dir/tests/format2_test.cpp.o"
  "CMakeFiles/omf_reader_tests.dir/tests/format2_test.cpp.o.d"
  "CMakeFiles/omf_reader_tests.dir/tests/framing_test.cpp.o"
  "CMakeFiles/omf_reader_tests.dir/tests/framing_test.cpp.o.d"
  "omf_reader_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/omf_reader_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
