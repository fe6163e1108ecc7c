file(REMOVE_RECURSE
  "../../bin/qlnk513s"
  "../../bin/qlnk513s.pdb"
  "CMakeFiles/qlnk513s.dir/main.cpp.o"
  "CMakeFiles/qlnk513s.dir/main.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/qlnk513s.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
