file(REMOVE_RECURSE
  "../../bin/srec2ehex"
  "../../bin/srec2ehex.pdb"
  "CMakeFiles/srec2ehex.dir/programs/srec2ehex.cpp.o"
  "CMakeFiles/srec2ehex.dir/programs/srec2ehex.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/srec2ehex.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
