
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/targets/wv513f3/breaks.cpp" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/breaks.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/breaks.cpp.o.d"
  "/work/h58b/targets/wv513f3/checkpoints.cpp" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/checkpoints.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/checkpoints.cpp.o.d"
  "/work/h58b/targets/wv513f3/common_settings.cpp" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/common_settings.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/common_settings.cpp.o.d"
  "/work/h58b/targets/wv513f3/coverage.cpp" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/coverage.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/coverage.cpp.o.d"
  "/work/h58b/targets/wv513f3/disassembler.cpp" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/disassembler.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/disassembler.cpp.o.d"
  "/work/h58b/targets/wv513f3/instruction_trace.cpp" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/instruction_trace.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/instruction_trace.cpp.o.d"
  "/work/h58b/targets/wv513f3/interrupts.cpp" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/interrupts.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/interrupts.cpp.o.d"
  "/work/h58b/targets/wv513f3/memory_access.cpp" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/memory_access.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/memory_access.cpp.o.d"
  "/work/h58b/targets/wv513f3/memory_map.cpp" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/memory_map.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/memory_map.cpp.o.d"
  "/work/h58b/targets/wv513f3/monitoring.cpp" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/monitoring.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/monitoring.cpp.o.d"
  "/work/h58b/targets/wv513f3/plugin.cpp" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/plugin.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/plugin.cpp.o.d"
  "/work/h58b/targets/wv513f3/port_watches.cpp" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/port_watches.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/port_watches.cpp.o.d"
  "/work/h58b/targets/wv513f3/registers.cpp" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/registers.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/registers.cpp.o.d"
  "/work/h58b/targets/wv513f3/run_control.cpp" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/run_control.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/run_control.cpp.o.d"
  "/work/h58b/targets/wv513f3/session.cpp" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/session.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/session.cpp.o.d"
  "/work/h58b/targets/wv513f3/target.cpp" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/target.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/target.cpp.o.d"
  "/work/h58b/targets/wv513f3/trace.cpp" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/trace.cpp.o" "gcc" "targets/wv513f3/CMakeFiles/wv513_module_parts.dir/trace.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
