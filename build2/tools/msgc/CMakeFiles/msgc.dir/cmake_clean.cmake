file(REMOVE_RECURSE
  "../../bin/msgc"
  "../../bin/msgc.pdb"
  "CMakeFiles/msgc.dir/compile.cpp.o"
  "CMakeFiles/msgc.dir/compile.cpp.o.d"
  "CMakeFiles/msgc.dir/main.cpp.o"
  "CMakeFiles/msgc.dir/main.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/msgc.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
