file(REMOVE_RECURSE
  "CMakeFiles/sim_mix_program"
  "sim_mix/mix.abs"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/sim_mix_program.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
