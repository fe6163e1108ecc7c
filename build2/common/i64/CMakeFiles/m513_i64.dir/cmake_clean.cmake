file(REMOVE_RECURSE
  "CMakeFiles/m513_i64.dir/add_sub.cpp.o"
  "CMakeFiles/m513_i64.dir/add_sub.cpp.o.d"
  "CMakeFiles/m513_i64.dir/divide.cpp.o"
  "CMakeFiles/m513_i64.dir/divide.cpp.o.d"
  "CMakeFiles/m513_i64.dir/multiply.cpp.o"
  "CMakeFiles/m513_i64.dir/multiply.cpp.o.d"
  "CMakeFiles/m513_i64.dir/text.cpp.o"
  "CMakeFiles/m513_i64.dir/text.cpp.o.d"
  "CMakeFiles/m513_i64.dir/value.cpp.o"
  "CMakeFiles/m513_i64.dir/value.cpp.o.d"
  "libm513_i64.a"
  "libm513_i64.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/m513_i64.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
