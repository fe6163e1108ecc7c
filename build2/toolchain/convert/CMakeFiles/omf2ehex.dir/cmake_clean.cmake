file(REMOVE_RECURSE
  "../../bin/omf2ehex"
  "../../bin/omf2ehex.pdb"
  "CMakeFiles/omf2ehex.dir/programs/omf2ehex.cpp.o"
  "CMakeFiles/omf2ehex.dir/programs/omf2ehex.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/omf2ehex.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
