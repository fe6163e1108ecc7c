file(REMOVE_RECURSE
  "CMakeFiles/m513_dasm_asm_syntax.dir/__/dasm_asm_syntax.cpp.o"
  "CMakeFiles/m513_dasm_asm_syntax.dir/__/dasm_asm_syntax.cpp.o.d"
  "libm513_dasm_asm_syntax.a"
  "libm513_dasm_asm_syntax.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/m513_dasm_asm_syntax.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
