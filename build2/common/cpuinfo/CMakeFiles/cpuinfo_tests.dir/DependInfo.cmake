
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/common/cpuinfo/tests/core_test.cpp" "common/cpuinfo/CMakeFiles/cpuinfo_tests.dir/tests/core_test.cpp.o" "gcc" "common/cpuinfo/CMakeFiles/cpuinfo_tests.dir/tests/core_test.cpp.o.d"
  "/work/h58b/common/cpuinfo/tests/cpuinfo_test.cpp" "common/cpuinfo/CMakeFiles/cpuinfo_tests.dir/tests/cpuinfo_test.cpp.o" "gcc" "common/cpuinfo/CMakeFiles/cpuinfo_tests.dir/tests/cpuinfo_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/common/cpuinfo/CMakeFiles/m513_cpuinfo.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
