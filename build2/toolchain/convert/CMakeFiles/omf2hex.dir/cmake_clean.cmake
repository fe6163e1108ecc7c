file(REMOVE_RECURSE
  "../../bin/omf2hex"
  "../../bin/omf2hex.pdb"
  "CMakeFiles/omf2hex.dir/programs/omf2hex.cpp.o"
  "CMakeFiles/omf2hex.dir/programs/omf2hex.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/omf2hex.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
