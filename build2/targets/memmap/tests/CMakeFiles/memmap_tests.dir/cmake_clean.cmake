file(REMOVE_RECURSE
  "../../../tests/memmap_tests"
  "../../../tests/memmap_tests.pdb"
  "CMakeFiles/memmap_tests.dir/area_list_test.cpp.o"
  "CMakeFiles/memmap_tests.dir/area_list_test.cpp.o.d"
  "CMakeFiles/memmap_tests.dir/page_store_test.cpp.o"
  "CMakeFiles/memmap_tests.dir/page_store_test.cpp.o.d"
  "memmap_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/memmap_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
