file(REMOVE_RECURSE
  "../../../tests/stby_fixture"
  "../../../tests/stby_fixture.pdb"
  "CMakeFiles/stby_fixture.dir/fixture_main.cpp.o"
  "CMakeFiles/stby_fixture.dir/fixture_main.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/stby_fixture.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
