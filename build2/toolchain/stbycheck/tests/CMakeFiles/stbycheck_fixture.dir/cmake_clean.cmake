file(REMOVE_RECURSE
  "CMakeFiles/stbycheck_fixture.dir/fixture.cpp.o"
  "CMakeFiles/stbycheck_fixture.dir/fixture.cpp.o.d"
  "CMakeFiles/stbycheck_fixture.dir/run_check.cpp.o"
  "CMakeFiles/stbycheck_fixture.dir/run_check.cpp.o.d"
  "libstbycheck_fixture.a"
  "libstbycheck_fixture.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/stbycheck_fixture.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
