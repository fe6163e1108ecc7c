file(REMOVE_RECURSE
  "../tests/bytes_tests"
  "../tests/bytes_tests.pdb"
  "CMakeFiles/bytes_tests.dir/bytes/tests/byte_writer_test.cpp.o"
  "CMakeFiles/bytes_tests.dir/bytes/tests/byte_writer_test.cpp.o.d"
  "bytes_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bytes_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
