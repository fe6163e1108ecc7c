file(REMOVE_RECURSE
  "CMakeFiles/qlib_bench.dir/qlib_bench.cpp.o"
  "CMakeFiles/qlib_bench.dir/qlib_bench.cpp.o.d"
  "qlib_bench"
  "qlib_bench.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/qlib_bench.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
