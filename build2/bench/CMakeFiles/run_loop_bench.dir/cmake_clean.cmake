file(REMOVE_RECURSE
  "CMakeFiles/run_loop_bench.dir/run_loop/run_loop_bench.cpp.o"
  "CMakeFiles/run_loop_bench.dir/run_loop/run_loop_bench.cpp.o.d"
  "run_loop_bench"
  "run_loop_bench.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/run_loop_bench.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
