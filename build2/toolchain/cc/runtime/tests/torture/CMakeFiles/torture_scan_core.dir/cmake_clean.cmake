file(REMOVE_RECURSE
  "CMakeFiles/torture_scan_core.dir/c_constructs.cpp.o"
  "CMakeFiles/torture_scan_core.dir/c_constructs.cpp.o.d"
  "CMakeFiles/torture_scan_core.dir/dg_directives.cpp.o"
  "CMakeFiles/torture_scan_core.dir/dg_directives.cpp.o.d"
  "CMakeFiles/torture_scan_core.dir/torture_lists.cpp.o"
  "CMakeFiles/torture_scan_core.dir/torture_lists.cpp.o.d"
  "libtorture_scan_core.a"
  "libtorture_scan_core.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/torture_scan_core.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
