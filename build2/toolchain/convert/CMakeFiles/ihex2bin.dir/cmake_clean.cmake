file(REMOVE_RECURSE
  "../../bin/ihex2bin"
  "../../bin/ihex2bin.pdb"
  "CMakeFiles/ihex2bin.dir/programs/ihex2bin.cpp.o"
  "CMakeFiles/ihex2bin.dir/programs/ihex2bin.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/ihex2bin.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
