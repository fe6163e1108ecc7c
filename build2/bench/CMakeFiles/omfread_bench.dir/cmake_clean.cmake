file(REMOVE_RECURSE
  "CMakeFiles/omfread_bench.dir/omfread_bench.cpp.o"
  "CMakeFiles/omfread_bench.dir/omfread_bench.cpp.o.d"
  "omfread_bench"
  "omfread_bench.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/omfread_bench.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
