file(REMOVE_RECURSE
  "../../bin/stbycheck"
  "../../bin/stbycheck.pdb"
  "CMakeFiles/stbycheck.dir/main.cpp.o"
  "CMakeFiles/stbycheck.dir/main.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/stbycheck.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
