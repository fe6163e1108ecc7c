file(REMOVE_RECURSE
  "../../bin/qlib513s"
  "../../bin/qlib513s.pdb"
  "CMakeFiles/qlib513s.dir/main.cpp.o"
  "CMakeFiles/qlib513s.dir/main.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/qlib513s.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
