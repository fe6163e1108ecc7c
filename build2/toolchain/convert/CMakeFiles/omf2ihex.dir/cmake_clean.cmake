file(REMOVE_RECURSE
  "../../bin/omf2ihex"
  "../../bin/omf2ihex.pdb"
  "CMakeFiles/omf2ihex.dir/programs/omf2ihex.cpp.o"
  "CMakeFiles/omf2ihex.dir/programs/omf2ihex.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/omf2ihex.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
