file(REMOVE_RECURSE
  "../../tests/simrun"
  "../../tests/simrun.pdb"
  "CMakeFiles/simrun.dir/main.cpp.o"
  "CMakeFiles/simrun.dir/main.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/simrun.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
