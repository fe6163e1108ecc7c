file(REMOVE_RECURSE
  "CMakeFiles/m513_convert.dir/adjust_run.cpp.o"
  "CMakeFiles/m513_convert.dir/adjust_run.cpp.o.d"
  "CMakeFiles/m513_convert.dir/cross_tools.cpp.o"
  "CMakeFiles/m513_convert.dir/cross_tools.cpp.o.d"
  "CMakeFiles/m513_convert.dir/fill_option.cpp.o"
  "CMakeFiles/m513_convert.dir/fill_option.cpp.o.d"
  "CMakeFiles/m513_convert.dir/hex_adjust.cpp.o"
  "CMakeFiles/m513_convert.dir/hex_adjust.cpp.o.d"
  "CMakeFiles/m513_convert.dir/hex_adjust_write.cpp.o"
  "CMakeFiles/m513_convert.dir/hex_adjust_write.cpp.o.d"
  "CMakeFiles/m513_convert.dir/hex_image.cpp.o"
  "CMakeFiles/m513_convert.dir/hex_image.cpp.o.d"
  "CMakeFiles/m513_convert.dir/hex_tool_command.cpp.o"
  "CMakeFiles/m513_convert.dir/hex_tool_command.cpp.o.d"
  "CMakeFiles/m513_convert.dir/hex_tool_frame.cpp.o"
  "CMakeFiles/m513_convert.dir/hex_tool_frame.cpp.o.d"
  "CMakeFiles/m513_convert.dir/hex_tool_range.cpp.o"
  "CMakeFiles/m513_convert.dir/hex_tool_range.cpp.o.d"
  "CMakeFiles/m513_convert.dir/module_walk.cpp.o"
  "CMakeFiles/m513_convert.dir/module_walk.cpp.o.d"
  "CMakeFiles/m513_convert.dir/omf_tools.cpp.o"
  "CMakeFiles/m513_convert.dir/omf_tools.cpp.o.d"
  "CMakeFiles/m513_convert.dir/option_number.cpp.o"
  "CMakeFiles/m513_convert.dir/option_number.cpp.o.d"
  "CMakeFiles/m513_convert.dir/srec_image.cpp.o"
  "CMakeFiles/m513_convert.dir/srec_image.cpp.o.d"
  "CMakeFiles/m513_convert.dir/to_binary.cpp.o"
  "CMakeFiles/m513_convert.dir/to_binary.cpp.o.d"
  "libm513_convert.a"
  "libm513_convert.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/m513_convert.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
