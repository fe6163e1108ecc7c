
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/targets/wd513s1/addressing.cpp" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/addressing.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/addressing.cpp.o.d"
  "/work/h58b/targets/wd513s1/alu.cpp" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/alu.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/alu.cpp.o.d"
  "/work/h58b/targets/wd513s1/events.cpp" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/events.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/events.cpp.o.d"
  "/work/h58b/targets/wd513s1/handler_table.cpp" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/handler_table.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/handler_table.cpp.o.d"
  "/work/h58b/targets/wd513s1/insn_accumulator.cpp" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/insn_accumulator.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/insn_accumulator.cpp.o.d"
  "/work/h58b/targets/wd513s1/insn_alu.cpp" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/insn_alu.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/insn_alu.cpp.o.d"
  "/work/h58b/targets/wd513s1/insn_bits.cpp" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/insn_bits.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/insn_bits.cpp.o.d"
  "/work/h58b/targets/wd513s1/insn_control.cpp" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/insn_control.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/insn_control.cpp.o.d"
  "/work/h58b/targets/wd513s1/insn_ea_groups.cpp" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/insn_ea_groups.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/insn_ea_groups.cpp.o.d"
  "/work/h58b/targets/wd513s1/insn_moves.cpp" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/insn_moves.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/insn_moves.cpp.o.d"
  "/work/h58b/targets/wd513s1/insn_strings.cpp" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/insn_strings.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/insn_strings.cpp.o.d"
  "/work/h58b/targets/wd513s1/interrupts.cpp" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/interrupts.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/interrupts.cpp.o.d"
  "/work/h58b/targets/wd513s1/low_power.cpp" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/low_power.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/low_power.cpp.o.d"
  "/work/h58b/targets/wd513s1/memory_image.cpp" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/memory_image.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/memory_image.cpp.o.d"
  "/work/h58b/targets/wd513s1/page_views.cpp" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/page_views.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/page_views.cpp.o.d"
  "/work/h58b/targets/wd513s1/primitives.cpp" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/primitives.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/primitives.cpp.o.d"
  "/work/h58b/targets/wd513s1/step.cpp" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/step.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/step.cpp.o.d"
  "/work/h58b/targets/wd513s1/string_engines.cpp" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/string_engines.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/string_engines.cpp.o.d"
  "/work/h58b/targets/wd513s1/target.cpp" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/target.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/target.cpp.o.d"
  "/work/h58b/targets/wd513s1/trace.cpp" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/trace.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/wd513s1_core.dir/trace.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/targets/memmap/CMakeFiles/m513_memmap.dir/DependInfo.cmake"
  "/work/h58b/build2/targets/iface/CMakeFiles/m513_target_layer.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  "/work/h58b/build2/common/i64/CMakeFiles/m513_i64.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
