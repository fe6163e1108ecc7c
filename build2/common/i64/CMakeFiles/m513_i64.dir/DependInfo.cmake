
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/common/i64/add_sub.cpp" "common/i64/CMakeFiles/m513_i64.dir/add_sub.cpp.o" "gcc" "common/i64/CMakeFiles/m513_i64.dir/add_sub.cpp.o.d"
  "/work/h58b/common/i64/divide.cpp" "common/i64/CMakeFiles/m513_i64.dir/divide.cpp.o" "gcc" "common/i64/CMakeFiles/m513_i64.dir/divide.cpp.o.d"
  "/work/h58b/common/i64/multiply.cpp" "common/i64/CMakeFiles/m513_i64.dir/multiply.cpp.o" "gcc" "common/i64/CMakeFiles/m513_i64.dir/multiply.cpp.o.d"
  "/work/h58b/common/i64/text.cpp" "common/i64/CMakeFiles/m513_i64.dir/text.cpp.o" "gcc" "common/i64/CMakeFiles/m513_i64.dir/text.cpp.o.d"
  "/work/h58b/common/i64/value.cpp" "common/i64/CMakeFiles/m513_i64.dir/value.cpp.o" "gcc" "common/i64/CMakeFiles/m513_i64.dir/value.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
