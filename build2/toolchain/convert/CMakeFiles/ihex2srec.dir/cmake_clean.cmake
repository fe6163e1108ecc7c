file(REMOVE_RECURSE
  "../../bin/ihex2srec"
  "../../bin/ihex2srec.pdb"
  "CMakeFiles/ihex2srec.dir/programs/ihex2srec.cpp.o"
  "CMakeFiles/ihex2srec.dir/programs/ihex2srec.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/ihex2srec.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
