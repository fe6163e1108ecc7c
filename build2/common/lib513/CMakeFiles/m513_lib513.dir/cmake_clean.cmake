file(REMOVE_RECURSE
  "CMakeFiles/m513_lib513.dir/library.cpp.o"
  "CMakeFiles/m513_lib513.dir/library.cpp.o.d"
  "CMakeFiles/m513_lib513.dir/record.cpp.o"
  "CMakeFiles/m513_lib513.dir/record.cpp.o.d"
  "libm513_lib513.a"
  "libm513_lib513.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/m513_lib513.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
