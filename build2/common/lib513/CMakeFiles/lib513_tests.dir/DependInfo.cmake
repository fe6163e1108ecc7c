
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/common/lib513/tests/library_test.cpp" "common/lib513/CMakeFiles/lib513_tests.dir/tests/library_test.cpp.o" "gcc" "common/lib513/CMakeFiles/lib513_tests.dir/tests/library_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/common/lib513/CMakeFiles/m513_lib513.dir/DependInfo.cmake"
  "/work/h58b/build2/common/omf/CMakeFiles/m513_omf.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
