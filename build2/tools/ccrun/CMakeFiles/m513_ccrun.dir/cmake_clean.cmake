file(REMOVE_RECURSE
  "CMakeFiles/m513_ccrun.dir/chip_options.cpp.o"
  "CMakeFiles/m513_ccrun.dir/chip_options.cpp.o.d"
  "CMakeFiles/m513_ccrun.dir/layout.cpp.o"
  "CMakeFiles/m513_ccrun.dir/layout.cpp.o.d"
  "CMakeFiles/m513_ccrun.dir/line_markers.cpp.o"
  "CMakeFiles/m513_ccrun.dir/line_markers.cpp.o.d"
  "CMakeFiles/m513_ccrun.dir/preprocess.cpp.o"
  "CMakeFiles/m513_ccrun.dir/preprocess.cpp.o.d"
  "CMakeFiles/m513_ccrun.dir/sim_run.cpp.o"
  "CMakeFiles/m513_ccrun.dir/sim_run.cpp.o.d"
  "CMakeFiles/m513_ccrun.dir/tool_steps.cpp.o"
  "CMakeFiles/m513_ccrun.dir/tool_steps.cpp.o.d"
  "libm513_ccrun.a"
  "libm513_ccrun.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/m513_ccrun.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
