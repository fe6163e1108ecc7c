file(REMOVE_RECURSE
  "../../../tests/qlib_tool_tests"
  "../../../tests/qlib_tool_tests.pdb"
  "CMakeFiles/qlib_tool_tests.dir/__/__/__/tests/tool_run.cpp.o"
  "CMakeFiles/qlib_tool_tests.dir/__/__/__/tests/tool_run.cpp.o.d"
  "CMakeFiles/qlib_tool_tests.dir/argument_text_test.cpp.o"
  "CMakeFiles/qlib_tool_tests.dir/argument_text_test.cpp.o.d"
  "CMakeFiles/qlib_tool_tests.dir/damage_test.cpp.o"
  "CMakeFiles/qlib_tool_tests.dir/damage_test.cpp.o.d"
  "CMakeFiles/qlib_tool_tests.dir/reference_limit_test.cpp.o"
  "CMakeFiles/qlib_tool_tests.dir/reference_limit_test.cpp.o.d"
  "qlib_tool_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/qlib_tool_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
