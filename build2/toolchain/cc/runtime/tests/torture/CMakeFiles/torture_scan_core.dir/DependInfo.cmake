
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/toolchain/cc/runtime/tests/torture/c_constructs.cpp" "toolchain/cc/runtime/tests/torture/CMakeFiles/torture_scan_core.dir/c_constructs.cpp.o" "gcc" "toolchain/cc/runtime/tests/torture/CMakeFiles/torture_scan_core.dir/c_constructs.cpp.o.d"
  "/work/h58b/toolchain/cc/runtime/tests/torture/dg_directives.cpp" "toolchain/cc/runtime/tests/torture/CMakeFiles/torture_scan_core.dir/dg_directives.cpp.o" "gcc" "toolchain/cc/runtime/tests/torture/CMakeFiles/torture_scan_core.dir/dg_directives.cpp.o.d"
  "/work/h58b/toolchain/cc/runtime/tests/torture/torture_lists.cpp" "toolchain/cc/runtime/tests/torture/CMakeFiles/torture_scan_core.dir/torture_lists.cpp.o" "gcc" "toolchain/cc/runtime/tests/torture/CMakeFiles/torture_scan_core.dir/torture_lists.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
