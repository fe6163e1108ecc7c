file(REMOVE_RECURSE
  "CMakeFiles/m513_omf.dir/decode.cpp.o"
  "CMakeFiles/m513_omf.dir/decode.cpp.o.d"
  "CMakeFiles/m513_omf.dir/decode_debug.cpp.o"
  "CMakeFiles/m513_omf.dir/decode_debug.cpp.o.d"
  "CMakeFiles/m513_omf.dir/decode_format2.cpp.o"
  "CMakeFiles/m513_omf.dir/decode_format2.cpp.o.d"
  "CMakeFiles/m513_omf.dir/decode_module.cpp.o"
  "CMakeFiles/m513_omf.dir/decode_module.cpp.o.d"
  "CMakeFiles/m513_omf.dir/fixup.cpp.o"
  "CMakeFiles/m513_omf.dir/fixup.cpp.o.d"
  "CMakeFiles/m513_omf.dir/framer.cpp.o"
  "CMakeFiles/m513_omf.dir/framer.cpp.o.d"
  "CMakeFiles/m513_omf.dir/linker_control.cpp.o"
  "CMakeFiles/m513_omf.dir/linker_control.cpp.o.d"
  "CMakeFiles/m513_omf.dir/module_reader.cpp.o"
  "CMakeFiles/m513_omf.dir/module_reader.cpp.o.d"
  "CMakeFiles/m513_omf.dir/name_pool.cpp.o"
  "CMakeFiles/m513_omf.dir/name_pool.cpp.o.d"
  "CMakeFiles/m513_omf.dir/omf.cpp.o"
  "CMakeFiles/m513_omf.dir/omf.cpp.o.d"
  "CMakeFiles/m513_omf.dir/part_writer.cpp.o"
  "CMakeFiles/m513_omf.dir/part_writer.cpp.o.d"
  "CMakeFiles/m513_omf.dir/record_reader.cpp.o"
  "CMakeFiles/m513_omf.dir/record_reader.cpp.o.d"
  "CMakeFiles/m513_omf.dir/string_table_writer.cpp.o"
  "CMakeFiles/m513_omf.dir/string_table_writer.cpp.o.d"
  "libm513_omf.a"
  "libm513_omf.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/m513_omf.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
