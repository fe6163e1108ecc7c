file(REMOVE_RECURSE
  "CMakeFiles/m513_abs_image.dir/abs_image.cpp.o"
  "CMakeFiles/m513_abs_image.dir/abs_image.cpp.o.d"
  "libm513_abs_image.a"
  "libm513_abs_image.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/m513_abs_image.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
