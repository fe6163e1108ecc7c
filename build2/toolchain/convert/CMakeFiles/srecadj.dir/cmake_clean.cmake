file(REMOVE_RECURSE
  "../../bin/srecadj"
  "../../bin/srecadj.pdb"
  "CMakeFiles/srecadj.dir/programs/srecadj.cpp.o"
  "CMakeFiles/srecadj.dir/programs/srecadj.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/srecadj.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
