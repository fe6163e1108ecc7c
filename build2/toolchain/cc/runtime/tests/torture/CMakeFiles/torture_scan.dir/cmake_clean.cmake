file(REMOVE_RECURSE
  "../../../../../tests/torture_scan"
  "../../../../../tests/torture_scan.pdb"
  "CMakeFiles/torture_scan.dir/torture_scan.cpp.o"
  "CMakeFiles/torture_scan.dir/torture_scan.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/torture_scan.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
