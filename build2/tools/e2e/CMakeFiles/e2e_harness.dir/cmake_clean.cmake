file(REMOVE_RECURSE
  "../../tests/e2e_harness"
  "../../tests/e2e_harness.pdb"
  "CMakeFiles/e2e_harness.dir/harness.cpp.o"
  "CMakeFiles/e2e_harness.dir/harness.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/e2e_harness.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
