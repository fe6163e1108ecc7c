
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/targets/iface/analyzer_errors.cpp" "targets/iface/CMakeFiles/m513_target_layer.dir/analyzer_errors.cpp.o" "gcc" "targets/iface/CMakeFiles/m513_target_layer.dir/analyzer_errors.cpp.o.d"
  "/work/h58b/targets/iface/callbacks.cpp" "targets/iface/CMakeFiles/m513_target_layer.dir/callbacks.cpp.o" "gcc" "targets/iface/CMakeFiles/m513_target_layer.dir/callbacks.cpp.o.d"
  "/work/h58b/targets/iface/dasm.cpp" "targets/iface/CMakeFiles/m513_target_layer.dir/dasm.cpp.o" "gcc" "targets/iface/CMakeFiles/m513_target_layer.dir/dasm.cpp.o.d"
  "/work/h58b/targets/iface/dasm_count.cpp" "targets/iface/CMakeFiles/m513_target_layer.dir/dasm_count.cpp.o" "gcc" "targets/iface/CMakeFiles/m513_target_layer.dir/dasm_count.cpp.o.d"
  "/work/h58b/targets/iface/dasm_decode.cpp" "targets/iface/CMakeFiles/m513_target_layer.dir/dasm_decode.cpp.o" "gcc" "targets/iface/CMakeFiles/m513_target_layer.dir/dasm_decode.cpp.o.d"
  "/work/h58b/targets/iface/dasm_length.cpp" "targets/iface/CMakeFiles/m513_target_layer.dir/dasm_length.cpp.o" "gcc" "targets/iface/CMakeFiles/m513_target_layer.dir/dasm_length.cpp.o.d"
  "/work/h58b/targets/iface/dasm_print.cpp" "targets/iface/CMakeFiles/m513_target_layer.dir/dasm_print.cpp.o" "gcc" "targets/iface/CMakeFiles/m513_target_layer.dir/dasm_print.cpp.o.d"
  "/work/h58b/targets/iface/file_reader.cpp" "targets/iface/CMakeFiles/m513_target_layer.dir/file_reader.cpp.o" "gcc" "targets/iface/CMakeFiles/m513_target_layer.dir/file_reader.cpp.o.d"
  "/work/h58b/targets/iface/fixed_reply.cpp" "targets/iface/CMakeFiles/m513_target_layer.dir/fixed_reply.cpp.o" "gcc" "targets/iface/CMakeFiles/m513_target_layer.dir/fixed_reply.cpp.o.d"
  "/work/h58b/targets/iface/instruction_group.cpp" "targets/iface/CMakeFiles/m513_target_layer.dir/instruction_group.cpp.o" "gcc" "targets/iface/CMakeFiles/m513_target_layer.dir/instruction_group.cpp.o.d"
  "/work/h58b/targets/iface/layer.cpp" "targets/iface/CMakeFiles/m513_target_layer.dir/layer.cpp.o" "gcc" "targets/iface/CMakeFiles/m513_target_layer.dir/layer.cpp.o.d"
  "/work/h58b/targets/iface/settings.cpp" "targets/iface/CMakeFiles/m513_target_layer.dir/settings.cpp.o" "gcc" "targets/iface/CMakeFiles/m513_target_layer.dir/settings.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/common/i64/CMakeFiles/m513_i64.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
