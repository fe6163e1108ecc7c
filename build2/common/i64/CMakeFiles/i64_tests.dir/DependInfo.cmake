
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/common/i64/tests/edge_case_test.cpp" "common/i64/CMakeFiles/i64_tests.dir/tests/edge_case_test.cpp.o" "gcc" "common/i64/CMakeFiles/i64_tests.dir/tests/edge_case_test.cpp.o.d"
  "/work/h58b/common/i64/tests/reference_test.cpp" "common/i64/CMakeFiles/i64_tests.dir/tests/reference_test.cpp.o" "gcc" "common/i64/CMakeFiles/i64_tests.dir/tests/reference_test.cpp.o.d"
  "/work/h58b/common/i64/tests/text_test.cpp" "common/i64/CMakeFiles/i64_tests.dir/tests/text_test.cpp.o" "gcc" "common/i64/CMakeFiles/i64_tests.dir/tests/text_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/common/i64/CMakeFiles/m513_i64.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
