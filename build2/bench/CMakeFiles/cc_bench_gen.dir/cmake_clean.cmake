file(REMOVE_RECURSE
  "CMakeFiles/cc_bench_gen.dir/cc_bench/cc_bench_gen.cpp.o"
  "CMakeFiles/cc_bench_gen.dir/cc_bench/cc_bench_gen.cpp.o.d"
  "cc_bench_gen"
  "cc_bench_gen.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/cc_bench_gen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
