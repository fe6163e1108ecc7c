file(REMOVE_RECURSE
  "../../../tests/qasm_page_supply_tests"
  "../../../tests/qasm_page_supply_tests.pdb"
  "CMakeFiles/qasm_page_supply_tests.dir/page_supply_test.cpp.o"
  "CMakeFiles/qasm_page_supply_tests.dir/page_supply_test.cpp.o.d"
  "qasm_page_supply_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/qasm_page_supply_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
