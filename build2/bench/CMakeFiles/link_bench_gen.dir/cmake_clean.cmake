file(REMOVE_RECURSE
  "CMakeFiles/link_bench_gen.dir/link_bench/link_bench_gen.cpp.o"
  "CMakeFiles/link_bench_gen.dir/link_bench/link_bench_gen.cpp.o.d"
  "link_bench_gen"
  "link_bench_gen.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/link_bench_gen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
