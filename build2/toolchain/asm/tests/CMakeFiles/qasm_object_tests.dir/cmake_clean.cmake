file(REMOVE_RECURSE
  "../../../tests/qasm_object_tests"
  "../../../tests/qasm_object_tests.pdb"
  "CMakeFiles/qasm_object_tests.dir/fixup_objects_test.cpp.o"
  "CMakeFiles/qasm_object_tests.dir/fixup_objects_test.cpp.o.d"
  "qasm_object_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/qasm_object_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
