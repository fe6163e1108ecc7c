file(REMOVE_RECURSE
  "CMakeFiles/m513_float.dir/float/float_convert.cpp.o"
  "CMakeFiles/m513_float.dir/float/float_convert.cpp.o.d"
  "libm513_float.a"
  "libm513_float.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/m513_float.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
