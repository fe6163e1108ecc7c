file(REMOVE_RECURSE
  "CMakeFiles/stbycheck_bench.dir/stbycheck_bench.cpp.o"
  "CMakeFiles/stbycheck_bench.dir/stbycheck_bench.cpp.o.d"
  "stbycheck_bench"
  "stbycheck_bench.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/stbycheck_bench.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
