file(REMOVE_RECURSE
  "CMakeFiles/m513_qlib.dir/driver.cpp.o"
  "CMakeFiles/m513_qlib.dir/driver.cpp.o.d"
  "CMakeFiles/m513_qlib.dir/list.cpp.o"
  "CMakeFiles/m513_qlib.dir/list.cpp.o.d"
  "CMakeFiles/m513_qlib.dir/load.cpp.o"
  "CMakeFiles/m513_qlib.dir/load.cpp.o.d"
  "CMakeFiles/m513_qlib.dir/module_scan.cpp.o"
  "CMakeFiles/m513_qlib.dir/module_scan.cpp.o.d"
  "CMakeFiles/m513_qlib.dir/options.cpp.o"
  "CMakeFiles/m513_qlib.dir/options.cpp.o.d"
  "CMakeFiles/m513_qlib.dir/requests.cpp.o"
  "CMakeFiles/m513_qlib.dir/requests.cpp.o.d"
  "CMakeFiles/m513_qlib.dir/write.cpp.o"
  "CMakeFiles/m513_qlib.dir/write.cpp.o.d"
  "libm513_qlib.a"
  "libm513_qlib.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/m513_qlib.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
