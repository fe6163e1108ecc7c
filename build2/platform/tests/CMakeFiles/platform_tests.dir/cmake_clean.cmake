file(REMOVE_RECURSE
  "../../tests/platform_tests"
  "../../tests/platform_tests.pdb"
  "CMakeFiles/platform_tests.dir/clock_test.cpp.o"
  "CMakeFiles/platform_tests.dir/clock_test.cpp.o.d"
  "CMakeFiles/platform_tests.dir/input_file_test.cpp.o"
  "CMakeFiles/platform_tests.dir/input_file_test.cpp.o.d"
  "CMakeFiles/platform_tests.dir/kanji_test.cpp.o"
  "CMakeFiles/platform_tests.dir/kanji_test.cpp.o.d"
  "CMakeFiles/platform_tests.dir/mapped_input_test.cpp.o"
  "CMakeFiles/platform_tests.dir/mapped_input_test.cpp.o.d"
  "CMakeFiles/platform_tests.dir/message_box_test.cpp.o"
  "CMakeFiles/platform_tests.dir/message_box_test.cpp.o.d"
  "CMakeFiles/platform_tests.dir/named_event_test.cpp.o"
  "CMakeFiles/platform_tests.dir/named_event_test.cpp.o.d"
  "CMakeFiles/platform_tests.dir/output_file_test.cpp.o"
  "CMakeFiles/platform_tests.dir/output_file_test.cpp.o.d"
  "CMakeFiles/platform_tests.dir/paths_test.cpp.o"
  "CMakeFiles/platform_tests.dir/paths_test.cpp.o.d"
  "CMakeFiles/platform_tests.dir/signals_test.cpp.o"
  "CMakeFiles/platform_tests.dir/signals_test.cpp.o.d"
  "CMakeFiles/platform_tests.dir/spawn_test.cpp.o"
  "CMakeFiles/platform_tests.dir/spawn_test.cpp.o.d"
  "CMakeFiles/platform_tests.dir/tempfile_test.cpp.o"
  "CMakeFiles/platform_tests.dir/tempfile_test.cpp.o.d"
  "CMakeFiles/platform_tests.dir/textfile_test.cpp.o"
  "CMakeFiles/platform_tests.dir/textfile_test.cpp.o.d"
  "platform_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/platform_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
