
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/toolchain/cc/runtime/tests/torture/torture_scan_test.cpp" "toolchain/cc/runtime/tests/torture/CMakeFiles/torture_scan_tests.dir/torture_scan_test.cpp.o" "gcc" "toolchain/cc/runtime/tests/torture/CMakeFiles/torture_scan_tests.dir/torture_scan_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/toolchain/cc/runtime/tests/torture/CMakeFiles/torture_scan_core.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
