file(REMOVE_RECURSE
  "../../bin/qasm513s"
  "../../bin/qasm513s.pdb"
  "CMakeFiles/qasm513s.dir/main.cpp.o"
  "CMakeFiles/qasm513s.dir/main.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/qasm513s.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
