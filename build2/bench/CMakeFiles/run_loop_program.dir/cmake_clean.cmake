file(REMOVE_RECURSE
  "CMakeFiles/run_loop_program"
  "run_loop/loop.abs"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/run_loop_program.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
