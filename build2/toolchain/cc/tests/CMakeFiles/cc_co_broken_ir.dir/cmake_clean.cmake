file(REMOVE_RECURSE
  "../../../bin/cc_co_broken_ir"
  "../../../bin/cc_co_broken_ir.pdb"
  "CMakeFiles/cc_co_broken_ir.dir/co_broken_ir_main.cpp.o"
  "CMakeFiles/cc_co_broken_ir.dir/co_broken_ir_main.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/cc_co_broken_ir.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
