file(REMOVE_RECURSE
  "../console_tool_tests"
  "../console_tool_tests.pdb"
  "CMakeFiles/console_tool_tests.dir/__/tool_run.cpp.o"
  "CMakeFiles/console_tool_tests.dir/__/tool_run.cpp.o.d"
  "CMakeFiles/console_tool_tests.dir/in_process_test.cpp.o"
  "CMakeFiles/console_tool_tests.dir/in_process_test.cpp.o.d"
  "CMakeFiles/console_tool_tests.dir/link_output_test.cpp.o"
  "CMakeFiles/console_tool_tests.dir/link_output_test.cpp.o.d"
  "console_tool_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/console_tool_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
