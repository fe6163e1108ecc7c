
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/common/omf/decode.cpp" "common/omf/CMakeFiles/m513_omf.dir/decode.cpp.o" "gcc" "common/omf/CMakeFiles/m513_omf.dir/decode.cpp.o.d"
  "/work/h58b/common/omf/decode_debug.cpp" "common/omf/CMakeFiles/m513_omf.dir/decode_debug.cpp.o" "gcc" "common/omf/CMakeFiles/m513_omf.dir/decode_debug.cpp.o.d"
  "/work/h58b/common/omf/decode_format2.cpp" "common/omf/CMakeFiles/m513_omf.dir/decode_format2.cpp.o" "gcc" "common/omf/CMakeFiles/m513_omf.dir/decode_format2.cpp.o.d"
  "/work/h58b/common/omf/decode_module.cpp" "common/omf/CMakeFiles/m513_omf.dir/decode_module.cpp.o" "gcc" "common/omf/CMakeFiles/m513_omf.dir/decode_module.cpp.o.d"
  "/work/h58b/common/omf/fixup.cpp" "common/omf/CMakeFiles/m513_omf.dir/fixup.cpp.o" "gcc" "common/omf/CMakeFiles/m513_omf.dir/fixup.cpp.o.d"
  "/work/h58b/common/omf/framer.cpp" "common/omf/CMakeFiles/m513_omf.dir/framer.cpp.o" "gcc" "common/omf/CMakeFiles/m513_omf.dir/framer.cpp.o.d"
  "/work/h58b/common/omf/linker_control.cpp" "common/omf/CMakeFiles/m513_omf.dir/linker_control.cpp.o" "gcc" "common/omf/CMakeFiles/m513_omf.dir/linker_control.cpp.o.d"
  "/work/h58b/common/omf/module_reader.cpp" "common/omf/CMakeFiles/m513_omf.dir/module_reader.cpp.o" "gcc" "common/omf/CMakeFiles/m513_omf.dir/module_reader.cpp.o.d"
  "/work/h58b/common/omf/name_pool.cpp" "common/omf/CMakeFiles/m513_omf.dir/name_pool.cpp.o" "gcc" "common/omf/CMakeFiles/m513_omf.dir/name_pool.cpp.o.d"
  "/work/h58b/common/omf/omf.cpp" "common/omf/CMakeFiles/m513_omf.dir/omf.cpp.o" "gcc" "common/omf/CMakeFiles/m513_omf.dir/omf.cpp.o.d"
  "/work/h58b/common/omf/part_writer.cpp" "common/omf/CMakeFiles/m513_omf.dir/part_writer.cpp.o" "gcc" "common/omf/CMakeFiles/m513_omf.dir/part_writer.cpp.o.d"
  "/work/h58b/common/omf/record_reader.cpp" "common/omf/CMakeFiles/m513_omf.dir/record_reader.cpp.o" "gcc" "common/omf/CMakeFiles/m513_omf.dir/record_reader.cpp.o.d"
  "/work/h58b/common/omf/string_table_writer.cpp" "common/omf/CMakeFiles/m513_omf.dir/string_table_writer.cpp.o" "gcc" "common/omf/CMakeFiles/m513_omf.dir/string_table_writer.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
