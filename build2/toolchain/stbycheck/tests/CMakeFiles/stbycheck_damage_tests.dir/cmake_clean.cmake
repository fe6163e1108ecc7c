file(REMOVE_RECURSE
  "../../../tests/stbycheck_damage_tests"
  "../../../tests/stbycheck_damage_tests.pdb"
  "CMakeFiles/stbycheck_damage_tests.dir/damage_test.cpp.o"
  "CMakeFiles/stbycheck_damage_tests.dir/damage_test.cpp.o.d"
  "stbycheck_damage_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/stbycheck_damage_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
