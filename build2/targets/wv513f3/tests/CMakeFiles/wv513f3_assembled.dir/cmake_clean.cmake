file(REMOVE_RECURSE
  "CMakeFiles/wv513f3_assembled"
  "assembled/cases.obj"
  "assembled/count_loop.abs"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/wv513f3_assembled.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
