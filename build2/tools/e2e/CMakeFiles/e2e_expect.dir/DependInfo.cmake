
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/tools/e2e/check.cpp" "tools/e2e/CMakeFiles/e2e_expect.dir/check.cpp.o" "gcc" "tools/e2e/CMakeFiles/e2e_expect.dir/check.cpp.o.d"
  "/work/h58b/tools/e2e/expectations.cpp" "tools/e2e/CMakeFiles/e2e_expect.dir/expectations.cpp.o" "gcc" "tools/e2e/CMakeFiles/e2e_expect.dir/expectations.cpp.o.d"
  "/work/h58b/tools/e2e/listing.cpp" "tools/e2e/CMakeFiles/e2e_expect.dir/listing.cpp.o" "gcc" "tools/e2e/CMakeFiles/e2e_expect.dir/listing.cpp.o.d"
  "/work/h58b/tools/e2e/main.cpp" "tools/e2e/CMakeFiles/e2e_expect.dir/main.cpp.o" "gcc" "tools/e2e/CMakeFiles/e2e_expect.dir/main.cpp.o.d"
  "/work/h58b/tools/e2e/object_text.cpp" "tools/e2e/CMakeFiles/e2e_expect.dir/object_text.cpp.o" "gcc" "tools/e2e/CMakeFiles/e2e_expect.dir/object_text.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
