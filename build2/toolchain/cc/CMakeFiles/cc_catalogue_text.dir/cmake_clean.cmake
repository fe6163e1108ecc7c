file(REMOVE_RECURSE
  "../../bin/cc_catalogue_text"
  "../../bin/cc_catalogue_text.pdb"
  "CMakeFiles/cc_catalogue_text.dir/catalogue_text.cpp.o"
  "CMakeFiles/cc_catalogue_text.dir/catalogue_text.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/cc_catalogue_text.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
