file(REMOVE_RECURSE
  "../../../tests/hex_tool_tests"
  "../../../tests/hex_tool_tests.pdb"
  "CMakeFiles/hex_tool_tests.dir/hex_tool_test.cpp.o"
  "CMakeFiles/hex_tool_tests.dir/hex_tool_test.cpp.o.d"
  "hex_tool_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/hex_tool_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
