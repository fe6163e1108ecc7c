file(REMOVE_RECURSE
  "../../bin/srec2bin"
  "../../bin/srec2bin.pdb"
  "CMakeFiles/srec2bin.dir/programs/srec2bin.cpp.o"
  "CMakeFiles/srec2bin.dir/programs/srec2bin.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/srec2bin.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
