file(REMOVE_RECURSE
  "../../../../tests/dbl_core_tests"
  "../../../../tests/dbl_core_tests.pdb"
  "CMakeFiles/dbl_core_tests.dir/__/dbl_add.c.o"
  "CMakeFiles/dbl_core_tests.dir/__/dbl_add.c.o.d"
  "CMakeFiles/dbl_core_tests.dir/__/dbl_cmp.c.o"
  "CMakeFiles/dbl_core_tests.dir/__/dbl_cmp.c.o.d"
  "CMakeFiles/dbl_core_tests.dir/__/dbl_div.c.o"
  "CMakeFiles/dbl_core_tests.dir/__/dbl_div.c.o.d"
  "CMakeFiles/dbl_core_tests.dir/__/dbl_float.c.o"
  "CMakeFiles/dbl_core_tests.dir/__/dbl_float.c.o.d"
  "CMakeFiles/dbl_core_tests.dir/__/dbl_from_int.c.o"
  "CMakeFiles/dbl_core_tests.dir/__/dbl_from_int.c.o.d"
  "CMakeFiles/dbl_core_tests.dir/__/dbl_mul.c.o"
  "CMakeFiles/dbl_core_tests.dir/__/dbl_mul.c.o.d"
  "CMakeFiles/dbl_core_tests.dir/__/dbl_support.c.o"
  "CMakeFiles/dbl_core_tests.dir/__/dbl_support.c.o.d"
  "CMakeFiles/dbl_core_tests.dir/__/dbl_to_int.c.o"
  "CMakeFiles/dbl_core_tests.dir/__/dbl_to_int.c.o.d"
  "CMakeFiles/dbl_core_tests.dir/dbl_core_test.cpp.o"
  "CMakeFiles/dbl_core_tests.dir/dbl_core_test.cpp.o.d"
  "dbl_core_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/dbl_core_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
