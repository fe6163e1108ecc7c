file(REMOVE_RECURSE
  "CMakeFiles/m513_cpuinfo.dir/cpuinfo.cpp.o"
  "CMakeFiles/m513_cpuinfo.dir/cpuinfo.cpp.o.d"
  "libm513_cpuinfo.a"
  "libm513_cpuinfo.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/m513_cpuinfo.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
