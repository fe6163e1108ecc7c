file(REMOVE_RECURSE
  "../../bin/omf2srec"
  "../../bin/omf2srec.pdb"
  "CMakeFiles/omf2srec.dir/programs/omf2srec.cpp.o"
  "CMakeFiles/omf2srec.dir/programs/omf2srec.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/omf2srec.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
