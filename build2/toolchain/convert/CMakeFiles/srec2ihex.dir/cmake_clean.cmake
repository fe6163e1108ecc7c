file(REMOVE_RECURSE
  "../../bin/srec2ihex"
  "../../bin/srec2ihex.pdb"
  "CMakeFiles/srec2ihex.dir/programs/srec2ihex.cpp.o"
  "CMakeFiles/srec2ihex.dir/programs/srec2ihex.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/srec2ihex.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
