file(REMOVE_RECURSE
  "../../../tests/wd513s1_core_tests"
  "../../../tests/wd513s1_core_tests.pdb"
  "CMakeFiles/wd513s1_core_tests.dir/core_test.cpp.o"
  "CMakeFiles/wd513s1_core_tests.dir/core_test.cpp.o.d"
  "CMakeFiles/wd513s1_core_tests.dir/groups_table_test.cpp.o"
  "CMakeFiles/wd513s1_core_tests.dir/groups_table_test.cpp.o.d"
  "CMakeFiles/wd513s1_core_tests.dir/groups_test.cpp.o"
  "CMakeFiles/wd513s1_core_tests.dir/groups_test.cpp.o.d"
  "CMakeFiles/wd513s1_core_tests.dir/interrupts_test.cpp.o"
  "CMakeFiles/wd513s1_core_tests.dir/interrupts_test.cpp.o.d"
  "CMakeFiles/wd513s1_core_tests.dir/page_views_test.cpp.o"
  "CMakeFiles/wd513s1_core_tests.dir/page_views_test.cpp.o.d"
  "CMakeFiles/wd513s1_core_tests.dir/tables_test.cpp.o"
  "CMakeFiles/wd513s1_core_tests.dir/tables_test.cpp.o.d"
  "wd513s1_core_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/wd513s1_core_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
