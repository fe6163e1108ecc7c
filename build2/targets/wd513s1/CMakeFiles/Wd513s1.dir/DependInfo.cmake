
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/build2/generated/Wd513s1_fixed_replies.cpp" "targets/wd513s1/CMakeFiles/Wd513s1.dir/__/__/generated/Wd513s1_fixed_replies.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/Wd513s1.dir/__/__/generated/Wd513s1_fixed_replies.cpp.o.d"
  "/work/h58b/targets/wd513s1/exports_exec.cpp" "targets/wd513s1/CMakeFiles/Wd513s1.dir/exports_exec.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/Wd513s1.dir/exports_exec.cpp.o.d"
  "/work/h58b/targets/wd513s1/exports_interrupts.cpp" "targets/wd513s1/CMakeFiles/Wd513s1.dir/exports_interrupts.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/Wd513s1.dir/exports_interrupts.cpp.o.d"
  "/work/h58b/targets/wd513s1/exports_layer.cpp" "targets/wd513s1/CMakeFiles/Wd513s1.dir/exports_layer.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/Wd513s1.dir/exports_layer.cpp.o.d"
  "/work/h58b/targets/wd513s1/exports_memory.cpp" "targets/wd513s1/CMakeFiles/Wd513s1.dir/exports_memory.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/Wd513s1.dir/exports_memory.cpp.o.d"
  "/work/h58b/targets/wd513s1/exports_registers.cpp" "targets/wd513s1/CMakeFiles/Wd513s1.dir/exports_registers.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/Wd513s1.dir/exports_registers.cpp.o.d"
  "/work/h58b/targets/wd513s1/exports_session.cpp" "targets/wd513s1/CMakeFiles/Wd513s1.dir/exports_session.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/Wd513s1.dir/exports_session.cpp.o.d"
  "/work/h58b/targets/wd513s1/exports_trace.cpp" "targets/wd513s1/CMakeFiles/Wd513s1.dir/exports_trace.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/Wd513s1.dir/exports_trace.cpp.o.d"
  "/work/h58b/targets/wd513s1/fixed_replies.cpp" "targets/wd513s1/CMakeFiles/Wd513s1.dir/fixed_replies.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/Wd513s1.dir/fixed_replies.cpp.o.d"
  "/work/h58b/targets/wd513s1/not_offered.cpp" "targets/wd513s1/CMakeFiles/Wd513s1.dir/not_offered.cpp.o" "gcc" "targets/wd513s1/CMakeFiles/Wd513s1.dir/not_offered.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/targets/iface/CMakeFiles/m513_target_layer.dir/DependInfo.cmake"
  "/work/h58b/build2/targets/wd513s1/CMakeFiles/wd513s1_core.dir/DependInfo.cmake"
  "/work/h58b/build2/common/i64/CMakeFiles/m513_i64.dir/DependInfo.cmake"
  "/work/h58b/build2/targets/memmap/CMakeFiles/m513_memmap.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
