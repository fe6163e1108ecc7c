
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/toolchain/stbycheck/debug_part.cpp" "toolchain/stbycheck/CMakeFiles/stbycheck_core.dir/debug_part.cpp.o" "gcc" "toolchain/stbycheck/CMakeFiles/stbycheck_core.dir/debug_part.cpp.o.d"
  "/work/h58b/toolchain/stbycheck/header.cpp" "toolchain/stbycheck/CMakeFiles/stbycheck_core.dir/header.cpp.o" "gcc" "toolchain/stbycheck/CMakeFiles/stbycheck_core.dir/header.cpp.o.d"
  "/work/h58b/toolchain/stbycheck/load.cpp" "toolchain/stbycheck/CMakeFiles/stbycheck_core.dir/load.cpp.o" "gcc" "toolchain/stbycheck/CMakeFiles/stbycheck_core.dir/load.cpp.o.d"
  "/work/h58b/toolchain/stbycheck/lookup.cpp" "toolchain/stbycheck/CMakeFiles/stbycheck_core.dir/lookup.cpp.o" "gcc" "toolchain/stbycheck/CMakeFiles/stbycheck_core.dir/lookup.cpp.o.d"
  "/work/h58b/toolchain/stbycheck/messages.cpp" "toolchain/stbycheck/CMakeFiles/stbycheck_core.dir/messages.cpp.o" "gcc" "toolchain/stbycheck/CMakeFiles/stbycheck_core.dir/messages.cpp.o.d"
  "/work/h58b/toolchain/stbycheck/report.cpp" "toolchain/stbycheck/CMakeFiles/stbycheck_core.dir/report.cpp.o" "gcc" "toolchain/stbycheck/CMakeFiles/stbycheck_core.dir/report.cpp.o.d"
  "/work/h58b/toolchain/stbycheck/scan.cpp" "toolchain/stbycheck/CMakeFiles/stbycheck_core.dir/scan.cpp.o" "gcc" "toolchain/stbycheck/CMakeFiles/stbycheck_core.dir/scan.cpp.o.d"
  "/work/h58b/toolchain/stbycheck/stby_main.cpp" "toolchain/stbycheck/CMakeFiles/stbycheck_core.dir/stby_main.cpp.o" "gcc" "toolchain/stbycheck/CMakeFiles/stbycheck_core.dir/stby_main.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/common/omf/CMakeFiles/m513_omf.dir/DependInfo.cmake"
  "/work/h58b/build2/common/msg/CMakeFiles/m513_msg.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  "/work/h58b/build2/common/cpuinfo/CMakeFiles/m513_cpuinfo.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
