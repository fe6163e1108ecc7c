file(REMOVE_RECURSE
  "../../../tests/qlnk_tool_tests"
  "../../../tests/qlnk_tool_tests.pdb"
  "CMakeFiles/qlnk_tool_tests.dir/__/__/__/tests/tool_run.cpp.o"
  "CMakeFiles/qlnk_tool_tests.dir/__/__/__/tests/tool_run.cpp.o.d"
  "CMakeFiles/qlnk_tool_tests.dir/damage_test.cpp.o"
  "CMakeFiles/qlnk_tool_tests.dir/damage_test.cpp.o.d"
  "CMakeFiles/qlnk_tool_tests.dir/library_search_test.cpp.o"
  "CMakeFiles/qlnk_tool_tests.dir/library_search_test.cpp.o.d"
  "CMakeFiles/qlnk_tool_tests.dir/symbol_damage_test.cpp.o"
  "CMakeFiles/qlnk_tool_tests.dir/symbol_damage_test.cpp.o.d"
  "qlnk_tool_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/qlnk_tool_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
