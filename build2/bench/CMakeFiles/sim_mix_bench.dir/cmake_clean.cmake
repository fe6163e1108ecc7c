file(REMOVE_RECURSE
  "CMakeFiles/sim_mix_bench.dir/sim_mix/sim_mix_bench.cpp.o"
  "CMakeFiles/sim_mix_bench.dir/sim_mix/sim_mix_bench.cpp.o.d"
  "sim_mix_bench"
  "sim_mix_bench.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sim_mix_bench.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
