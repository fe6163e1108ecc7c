file(REMOVE_RECURSE
  "../../../tests/dasm_roundtrip_tests"
  "../../../tests/dasm_roundtrip_tests.pdb"
  "CMakeFiles/dasm_roundtrip_tests.dir/dasm_roundtrip_test.cpp.o"
  "CMakeFiles/dasm_roundtrip_tests.dir/dasm_roundtrip_test.cpp.o.d"
  "dasm_roundtrip_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/dasm_roundtrip_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
