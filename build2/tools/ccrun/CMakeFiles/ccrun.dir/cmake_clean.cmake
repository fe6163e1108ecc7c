file(REMOVE_RECURSE
  "../../bin/ccrun"
  "../../bin/ccrun.pdb"
  "CMakeFiles/ccrun.dir/ccrun_main.cpp.o"
  "CMakeFiles/ccrun.dir/ccrun_main.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/ccrun.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
