file(REMOVE_RECURSE
  "../../gen/wvdi_gen"
  "../../gen/wvdi_gen.pdb"
  "CMakeFiles/wvdi_gen.dir/gen/wvdi_gen.cpp.o"
  "CMakeFiles/wvdi_gen.dir/gen/wvdi_gen.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/wvdi_gen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
