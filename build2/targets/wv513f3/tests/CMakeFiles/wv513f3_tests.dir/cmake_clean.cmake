file(REMOVE_RECURSE
  "../../../tests/wv513f3_tests"
  "../../../tests/wv513f3_tests.pdb"
  "CMakeFiles/wv513f3_tests.dir/common_settings_test.cpp.o"
  "CMakeFiles/wv513f3_tests.dir/common_settings_test.cpp.o.d"
  "CMakeFiles/wv513f3_tests.dir/fixed_replies_test.cpp.o"
  "CMakeFiles/wv513f3_tests.dir/fixed_replies_test.cpp.o.d"
  "CMakeFiles/wv513f3_tests.dir/monitoring_test.cpp.o"
  "CMakeFiles/wv513f3_tests.dir/monitoring_test.cpp.o.d"
  "CMakeFiles/wv513f3_tests.dir/port_watch_test.cpp.o"
  "CMakeFiles/wv513f3_tests.dir/port_watch_test.cpp.o.d"
  "CMakeFiles/wv513f3_tests.dir/session_test.cpp.o"
  "CMakeFiles/wv513f3_tests.dir/session_test.cpp.o.d"
  "wv513f3_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/wv513f3_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
