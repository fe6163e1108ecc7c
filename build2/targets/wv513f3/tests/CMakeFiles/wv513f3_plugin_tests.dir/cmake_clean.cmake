file(REMOVE_RECURSE
  "../../../tests/wv513f3_plugin_tests"
  "../../../tests/wv513f3_plugin_tests.pdb"
  "CMakeFiles/wv513f3_plugin_tests.dir/plugin_test.cpp.o"
  "CMakeFiles/wv513f3_plugin_tests.dir/plugin_test.cpp.o.d"
  "wv513f3_plugin_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/wv513f3_plugin_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
