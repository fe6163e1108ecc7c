file(REMOVE_RECURSE
  "../../tests/omf_damage_tests"
  "../../tests/omf_damage_tests.pdb"
  "CMakeFiles/omf_damage_tests.dir/tests/damage_test.cpp.o"
  "CMakeFiles/omf_damage_tests.dir/tests/damage_test.cpp.o.d"
  "omf_damage_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/omf_damage_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
