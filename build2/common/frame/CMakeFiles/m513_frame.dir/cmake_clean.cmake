file(REMOVE_RECURSE
  "CMakeFiles/m513_frame.dir/abort.cpp.o"
  "CMakeFiles/m513_frame.dir/abort.cpp.o.d"
  "CMakeFiles/m513_frame.dir/analyser.cpp.o"
  "CMakeFiles/m513_frame.dir/analyser.cpp.o.d"
  "CMakeFiles/m513_frame.dir/command_line.cpp.o"
  "CMakeFiles/m513_frame.dir/command_line.cpp.o.d"
  "CMakeFiles/m513_frame.dir/console_options.cpp.o"
  "CMakeFiles/m513_frame.dir/console_options.cpp.o.d"
  "CMakeFiles/m513_frame.dir/frame.cpp.o"
  "CMakeFiles/m513_frame.dir/frame.cpp.o.d"
  "CMakeFiles/m513_frame.dir/help_render.cpp.o"
  "CMakeFiles/m513_frame.dir/help_render.cpp.o.d"
  "CMakeFiles/m513_frame.dir/message.cpp.o"
  "CMakeFiles/m513_frame.dir/message.cpp.o.d"
  "CMakeFiles/m513_frame.dir/options.cpp.o"
  "CMakeFiles/m513_frame.dir/options.cpp.o.d"
  "CMakeFiles/m513_frame.dir/texts_ja.cpp.o"
  "CMakeFiles/m513_frame.dir/texts_ja.cpp.o.d"
  "CMakeFiles/m513_frame.dir/values.cpp.o"
  "CMakeFiles/m513_frame.dir/values.cpp.o.d"
  "CMakeFiles/m513_frame.dir/words.cpp.o"
  "CMakeFiles/m513_frame.dir/words.cpp.o.d"
  "libm513_frame.a"
  "libm513_frame.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/m513_frame.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
