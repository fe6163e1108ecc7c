file(REMOVE_RECURSE
  "../../bin/ehex2srec"
  "../../bin/ehex2srec.pdb"
  "CMakeFiles/ehex2srec.dir/programs/ehex2srec.cpp.o"
  "CMakeFiles/ehex2srec.dir/programs/ehex2srec.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/ehex2srec.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
