file(REMOVE_RECURSE
  "../../bin/ihexadj"
  "../../bin/ihexadj.pdb"
  "CMakeFiles/ihexadj.dir/programs/ihexadj.cpp.o"
  "CMakeFiles/ihexadj.dir/programs/ihexadj.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/ihexadj.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
