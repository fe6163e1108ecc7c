file(REMOVE_RECURSE
  "../../bin/ccpp"
  "../../bin/ccpp.pdb"
  "CMakeFiles/ccpp.dir/ccpp_main.cpp.o"
  "CMakeFiles/ccpp.dir/ccpp_main.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/ccpp.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
