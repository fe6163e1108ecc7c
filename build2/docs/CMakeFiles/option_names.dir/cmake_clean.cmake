file(REMOVE_RECURSE
  "../tests/option_names"
  "../tests/option_names.pdb"
  "CMakeFiles/option_names.dir/tests/option_names.cpp.o"
  "CMakeFiles/option_names.dir/tests/option_names.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/option_names.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
