file(REMOVE_RECURSE
  "../../../tests/convert_damage_tests"
  "../../../tests/convert_damage_tests.pdb"
  "CMakeFiles/convert_damage_tests.dir/damage_test.cpp.o"
  "CMakeFiles/convert_damage_tests.dir/damage_test.cpp.o.d"
  "convert_damage_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/convert_damage_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
