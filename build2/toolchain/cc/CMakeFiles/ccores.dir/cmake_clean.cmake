file(REMOVE_RECURSE
  "../../bin/ccores"
  "../../bin/ccores.pdb"
  "CMakeFiles/ccores.dir/main.cpp.o"
  "CMakeFiles/ccores.dir/main.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/ccores.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
