file(REMOVE_RECURSE
  "../../../tests/wv513f2_tests"
  "../../../tests/wv513f2_tests.pdb"
  "CMakeFiles/wv513f2_tests.dir/other_core_session_test.cpp.o"
  "CMakeFiles/wv513f2_tests.dir/other_core_session_test.cpp.o.d"
  "wv513f2_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/wv513f2_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
