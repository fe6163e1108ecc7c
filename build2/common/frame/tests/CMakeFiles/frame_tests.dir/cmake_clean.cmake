file(REMOVE_RECURSE
  "../../../tests/frame_tests"
  "../../../tests/frame_tests.pdb"
  "CMakeFiles/frame_tests.dir/frame_test.cpp.o"
  "CMakeFiles/frame_tests.dir/frame_test.cpp.o.d"
  "CMakeFiles/frame_tests.dir/joined_text_test.cpp.o"
  "CMakeFiles/frame_tests.dir/joined_text_test.cpp.o.d"
  "CMakeFiles/frame_tests.dir/words_test.cpp.o"
  "CMakeFiles/frame_tests.dir/words_test.cpp.o.d"
  "frame_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/frame_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
