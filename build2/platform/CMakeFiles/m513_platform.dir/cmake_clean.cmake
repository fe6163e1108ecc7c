file(REMOVE_RECURSE
  "CMakeFiles/m513_platform.dir/clock.cpp.o"
  "CMakeFiles/m513_platform.dir/clock.cpp.o.d"
  "CMakeFiles/m513_platform.dir/input_file.cpp.o"
  "CMakeFiles/m513_platform.dir/input_file.cpp.o.d"
  "CMakeFiles/m513_platform.dir/kanji.cpp.o"
  "CMakeFiles/m513_platform.dir/kanji.cpp.o.d"
  "CMakeFiles/m513_platform.dir/mapped_input.cpp.o"
  "CMakeFiles/m513_platform.dir/mapped_input.cpp.o.d"
  "CMakeFiles/m513_platform.dir/memory_reserve.cpp.o"
  "CMakeFiles/m513_platform.dir/memory_reserve.cpp.o.d"
  "CMakeFiles/m513_platform.dir/message_box.cpp.o"
  "CMakeFiles/m513_platform.dir/message_box.cpp.o.d"
  "CMakeFiles/m513_platform.dir/named_event.cpp.o"
  "CMakeFiles/m513_platform.dir/named_event.cpp.o.d"
  "CMakeFiles/m513_platform.dir/output_file.cpp.o"
  "CMakeFiles/m513_platform.dir/output_file.cpp.o.d"
  "CMakeFiles/m513_platform.dir/paths.cpp.o"
  "CMakeFiles/m513_platform.dir/paths.cpp.o.d"
  "CMakeFiles/m513_platform.dir/run_inputs.cpp.o"
  "CMakeFiles/m513_platform.dir/run_inputs.cpp.o.d"
  "CMakeFiles/m513_platform.dir/shared_library.cpp.o"
  "CMakeFiles/m513_platform.dir/shared_library.cpp.o.d"
  "CMakeFiles/m513_platform.dir/signals.cpp.o"
  "CMakeFiles/m513_platform.dir/signals.cpp.o.d"
  "CMakeFiles/m513_platform.dir/spawn.cpp.o"
  "CMakeFiles/m513_platform.dir/spawn.cpp.o.d"
  "CMakeFiles/m513_platform.dir/tempfile.cpp.o"
  "CMakeFiles/m513_platform.dir/tempfile.cpp.o.d"
  "CMakeFiles/m513_platform.dir/textfile.cpp.o"
  "CMakeFiles/m513_platform.dir/textfile.cpp.o.d"
  "libm513_platform.a"
  "libm513_platform.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/m513_platform.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
