file(REMOVE_RECURSE
  "CMakeFiles/m513_omf_builder.dir/abs_module.cpp.o"
  "CMakeFiles/m513_omf_builder.dir/abs_module.cpp.o.d"
  "CMakeFiles/m513_omf_builder.dir/module_builder.cpp.o"
  "CMakeFiles/m513_omf_builder.dir/module_builder.cpp.o.d"
  "libm513_omf_builder.a"
  "libm513_omf_builder.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/m513_omf_builder.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
