file(REMOVE_RECURSE
  "../../../tests/absgen"
  "../../../tests/absgen.pdb"
  "CMakeFiles/absgen.dir/absgen.cpp.o"
  "CMakeFiles/absgen.dir/absgen.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/absgen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
