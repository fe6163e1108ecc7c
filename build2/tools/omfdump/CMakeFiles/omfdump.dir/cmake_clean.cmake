file(REMOVE_RECURSE
  "../../tests/omfdump"
  "../../tests/omfdump.pdb"
  "CMakeFiles/omfdump.dir/dump.cpp.o"
  "CMakeFiles/omfdump.dir/dump.cpp.o.d"
  "CMakeFiles/omfdump.dir/library_dump.cpp.o"
  "CMakeFiles/omfdump.dir/library_dump.cpp.o.d"
  "CMakeFiles/omfdump.dir/main.cpp.o"
  "CMakeFiles/omfdump.dir/main.cpp.o.d"
  "CMakeFiles/omfdump.dir/printer.cpp.o"
  "CMakeFiles/omfdump.dir/printer.cpp.o.d"
  "CMakeFiles/omfdump.dir/symbols.cpp.o"
  "CMakeFiles/omfdump.dir/symbols.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/omfdump.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
