file(REMOVE_RECURSE
  "CMakeFiles/stbycheck_core.dir/debug_part.cpp.o"
  "CMakeFiles/stbycheck_core.dir/debug_part.cpp.o.d"
  "CMakeFiles/stbycheck_core.dir/header.cpp.o"
  "CMakeFiles/stbycheck_core.dir/header.cpp.o.d"
  "CMakeFiles/stbycheck_core.dir/load.cpp.o"
  "CMakeFiles/stbycheck_core.dir/load.cpp.o.d"
  "CMakeFiles/stbycheck_core.dir/lookup.cpp.o"
  "CMakeFiles/stbycheck_core.dir/lookup.cpp.o.d"
  "CMakeFiles/stbycheck_core.dir/messages.cpp.o"
  "CMakeFiles/stbycheck_core.dir/messages.cpp.o.d"
  "CMakeFiles/stbycheck_core.dir/report.cpp.o"
  "CMakeFiles/stbycheck_core.dir/report.cpp.o.d"
  "CMakeFiles/stbycheck_core.dir/scan.cpp.o"
  "CMakeFiles/stbycheck_core.dir/scan.cpp.o.d"
  "CMakeFiles/stbycheck_core.dir/stby_main.cpp.o"
  "CMakeFiles/stbycheck_core.dir/stby_main.cpp.o.d"
  "libstbycheck_core.a"
  "libstbycheck_core.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/stbycheck_core.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
