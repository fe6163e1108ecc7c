file(REMOVE_RECURSE
  "../../tests/e2e_expect"
  "../../tests/e2e_expect.pdb"
  "CMakeFiles/e2e_expect.dir/check.cpp.o"
  "CMakeFiles/e2e_expect.dir/check.cpp.o.d"
  "CMakeFiles/e2e_expect.dir/expectations.cpp.o"
  "CMakeFiles/e2e_expect.dir/expectations.cpp.o.d"
  "CMakeFiles/e2e_expect.dir/listing.cpp.o"
  "CMakeFiles/e2e_expect.dir/listing.cpp.o.d"
  "CMakeFiles/e2e_expect.dir/main.cpp.o"
  "CMakeFiles/e2e_expect.dir/main.cpp.o.d"
  "CMakeFiles/e2e_expect.dir/object_text.cpp.o"
  "CMakeFiles/e2e_expect.dir/object_text.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/e2e_expect.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
