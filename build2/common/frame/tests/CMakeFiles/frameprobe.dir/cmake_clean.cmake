file(REMOVE_RECURSE
  "../../../tests/frameprobe"
  "../../../tests/frameprobe.pdb"
  "CMakeFiles/frameprobe.dir/probe.cpp.o"
  "CMakeFiles/frameprobe.dir/probe.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/frameprobe.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
