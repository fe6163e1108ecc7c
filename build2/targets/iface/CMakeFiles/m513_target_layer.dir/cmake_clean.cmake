file(REMOVE_RECURSE
  "CMakeFiles/m513_target_layer.dir/analyzer_errors.cpp.o"
  "CMakeFiles/m513_target_layer.dir/analyzer_errors.cpp.o.d"
  "CMakeFiles/m513_target_layer.dir/callbacks.cpp.o"
  "CMakeFiles/m513_target_layer.dir/callbacks.cpp.o.d"
  "CMakeFiles/m513_target_layer.dir/dasm.cpp.o"
  "CMakeFiles/m513_target_layer.dir/dasm.cpp.o.d"
  "CMakeFiles/m513_target_layer.dir/dasm_count.cpp.o"
  "CMakeFiles/m513_target_layer.dir/dasm_count.cpp.o.d"
  "CMakeFiles/m513_target_layer.dir/dasm_decode.cpp.o"
  "CMakeFiles/m513_target_layer.dir/dasm_decode.cpp.o.d"
  "CMakeFiles/m513_target_layer.dir/dasm_length.cpp.o"
  "CMakeFiles/m513_target_layer.dir/dasm_length.cpp.o.d"
  "CMakeFiles/m513_target_layer.dir/dasm_print.cpp.o"
  "CMakeFiles/m513_target_layer.dir/dasm_print.cpp.o.d"
  "CMakeFiles/m513_target_layer.dir/file_reader.cpp.o"
  "CMakeFiles/m513_target_layer.dir/file_reader.cpp.o.d"
  "CMakeFiles/m513_target_layer.dir/fixed_reply.cpp.o"
  "CMakeFiles/m513_target_layer.dir/fixed_reply.cpp.o.d"
  "CMakeFiles/m513_target_layer.dir/instruction_group.cpp.o"
  "CMakeFiles/m513_target_layer.dir/instruction_group.cpp.o.d"
  "CMakeFiles/m513_target_layer.dir/layer.cpp.o"
  "CMakeFiles/m513_target_layer.dir/layer.cpp.o.d"
  "CMakeFiles/m513_target_layer.dir/settings.cpp.o"
  "CMakeFiles/m513_target_layer.dir/settings.cpp.o.d"
  "libm513_target_layer.a"
  "libm513_target_layer.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/m513_target_layer.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
