file(REMOVE_RECURSE
  "../../tests/msg_tests"
  "../../tests/msg_tests.pdb"
  "CMakeFiles/msg_tests.dir/tests/banner_test.cpp.o"
  "CMakeFiles/msg_tests.dir/tests/banner_test.cpp.o.d"
  "CMakeFiles/msg_tests.dir/tests/diag_line_test.cpp.o"
  "CMakeFiles/msg_tests.dir/tests/diag_line_test.cpp.o.d"
  "CMakeFiles/msg_tests.dir/tests/hash_message_file_test.cpp.o"
  "CMakeFiles/msg_tests.dir/tests/hash_message_file_test.cpp.o.d"
  "CMakeFiles/msg_tests.dir/tests/language_test.cpp.o"
  "CMakeFiles/msg_tests.dir/tests/language_test.cpp.o.d"
  "CMakeFiles/msg_tests.dir/tests/message_file_test.cpp.o"
  "CMakeFiles/msg_tests.dir/tests/message_file_test.cpp.o.d"
  "CMakeFiles/msg_tests.dir/tests/tool_messages_test.cpp.o"
  "CMakeFiles/msg_tests.dir/tests/tool_messages_test.cpp.o.d"
  "msg_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/msg_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
