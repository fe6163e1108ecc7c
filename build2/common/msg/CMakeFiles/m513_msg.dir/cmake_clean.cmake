file(REMOVE_RECURSE
  "CMakeFiles/m513_msg.dir/banner.cpp.o"
  "CMakeFiles/m513_msg.dir/banner.cpp.o.d"
  "CMakeFiles/m513_msg.dir/builtin.cpp.o"
  "CMakeFiles/m513_msg.dir/builtin.cpp.o.d"
  "CMakeFiles/m513_msg.dir/diag_line.cpp.o"
  "CMakeFiles/m513_msg.dir/diag_line.cpp.o.d"
  "CMakeFiles/m513_msg.dir/hash_message_file.cpp.o"
  "CMakeFiles/m513_msg.dir/hash_message_file.cpp.o.d"
  "CMakeFiles/m513_msg.dir/language.cpp.o"
  "CMakeFiles/m513_msg.dir/language.cpp.o.d"
  "CMakeFiles/m513_msg.dir/message_file.cpp.o"
  "CMakeFiles/m513_msg.dir/message_file.cpp.o.d"
  "CMakeFiles/m513_msg.dir/prepared_line.cpp.o"
  "CMakeFiles/m513_msg.dir/prepared_line.cpp.o.d"
  "CMakeFiles/m513_msg.dir/run_end.cpp.o"
  "CMakeFiles/m513_msg.dir/run_end.cpp.o.d"
  "CMakeFiles/m513_msg.dir/sink.cpp.o"
  "CMakeFiles/m513_msg.dir/sink.cpp.o.d"
  "CMakeFiles/m513_msg.dir/tool_messages.cpp.o"
  "CMakeFiles/m513_msg.dir/tool_messages.cpp.o.d"
  "libm513_msg.a"
  "libm513_msg.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/m513_msg.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
