
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/targets/wv513f3/banks.cpp" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/banks.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/banks.cpp.o.d"
  "/work/h58b/targets/wv513f3/break_points.cpp" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/break_points.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/break_points.cpp.o.d"
  "/work/h58b/targets/wv513f3/checkpoint_file.cpp" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/checkpoint_file.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/checkpoint_file.cpp.o.d"
  "/work/h58b/targets/wv513f3/coverage_marks.cpp" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/coverage_marks.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/coverage_marks.cpp.o.d"
  "/work/h58b/targets/wv513f3/cpu.cpp" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/cpu.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/cpu.cpp.o.d"
  "/work/h58b/targets/wv513f3/debug_memory.cpp" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/debug_memory.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/debug_memory.cpp.o.d"
  "/work/h58b/targets/wv513f3/ea_access.cpp" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/ea_access.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/ea_access.cpp.o.d"
  "/work/h58b/targets/wv513f3/events.cpp" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/events.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/events.cpp.o.d"
  "/work/h58b/targets/wv513f3/exec_control.cpp" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/exec_control.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/exec_control.cpp.o.d"
  "/work/h58b/targets/wv513f3/executors.cpp" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/executors.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/executors.cpp.o.d"
  "/work/h58b/targets/wv513f3/map_ops.cpp" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/map_ops.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/map_ops.cpp.o.d"
  "/work/h58b/targets/wv513f3/opcode_table.cpp" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/opcode_table.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/opcode_table.cpp.o.d"
  "/work/h58b/targets/wv513f3/placeholders.cpp" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/placeholders.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/placeholders.cpp.o.d"
  "/work/h58b/targets/wv513f3/plugin_binding.cpp" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/plugin_binding.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/plugin_binding.cpp.o.d"
  "/work/h58b/targets/wv513f3/pre_decoders.cpp" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/pre_decoders.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/pre_decoders.cpp.o.d"
  "/work/h58b/targets/wv513f3/primitives.cpp" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/primitives.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/primitives.cpp.o.d"
  "/work/h58b/targets/wv513f3/run_loop.cpp" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/run_loop.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/run_loop.cpp.o.d"
  "/work/h58b/targets/wv513f3/second_core_table.cpp" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/second_core_table.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/second_core_table.cpp.o.d"
  "/work/h58b/targets/wv513f3/step.cpp" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/step.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513f3_engine.dir/step.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/targets/memmap/CMakeFiles/m513_memmap.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
