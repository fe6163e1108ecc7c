file(REMOVE_RECURSE
  "CMakeFiles/m513_wvdi_host.dir/command_words.cpp.o"
  "CMakeFiles/m513_wvdi_host.dir/command_words.cpp.o.d"
  "CMakeFiles/m513_wvdi_host.dir/commands.cpp.o"
  "CMakeFiles/m513_wvdi_host.dir/commands.cpp.o.d"
  "CMakeFiles/m513_wvdi_host.dir/host.cpp.o"
  "CMakeFiles/m513_wvdi_host.dir/host.cpp.o.d"
  "CMakeFiles/m513_wvdi_host.dir/machine_commands.cpp.o"
  "CMakeFiles/m513_wvdi_host.dir/machine_commands.cpp.o.d"
  "CMakeFiles/m513_wvdi_host.dir/module_loader.cpp.o"
  "CMakeFiles/m513_wvdi_host.dir/module_loader.cpp.o.d"
  "CMakeFiles/m513_wvdi_host.dir/observe_commands.cpp.o"
  "CMakeFiles/m513_wvdi_host.dir/observe_commands.cpp.o.d"
  "CMakeFiles/m513_wvdi_host.dir/run_commands.cpp.o"
  "CMakeFiles/m513_wvdi_host.dir/run_commands.cpp.o.d"
  "CMakeFiles/m513_wvdi_host.dir/standins.cpp.o"
  "CMakeFiles/m513_wvdi_host.dir/standins.cpp.o.d"
  "libm513_wvdi_host.a"
  "libm513_wvdi_host.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/m513_wvdi_host.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
