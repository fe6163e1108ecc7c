file(REMOVE_RECURSE
  "../../tests/simdiff"
  "../../tests/simdiff.pdb"
  "CMakeFiles/simdiff.dir/corpus.cpp.o"
  "CMakeFiles/simdiff.dir/corpus.cpp.o.d"
  "CMakeFiles/simdiff.dir/known_differences.cpp.o"
  "CMakeFiles/simdiff.dir/known_differences.cpp.o.d"
  "CMakeFiles/simdiff.dir/lockstep.cpp.o"
  "CMakeFiles/simdiff.dir/lockstep.cpp.o.d"
  "CMakeFiles/simdiff.dir/main.cpp.o"
  "CMakeFiles/simdiff.dir/main.cpp.o.d"
  "CMakeFiles/simdiff.dir/side.cpp.o"
  "CMakeFiles/simdiff.dir/side.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/simdiff.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
