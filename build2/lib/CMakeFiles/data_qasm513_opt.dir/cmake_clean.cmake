file(REMOVE_RECURSE
  "513/qasm513.opt"
  "CMakeFiles/data_qasm513_opt"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/data_qasm513_opt.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
