
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/common/lib513/library.cpp" "common/lib513/CMakeFiles/m513_lib513.dir/library.cpp.o" "gcc" "common/lib513/CMakeFiles/m513_lib513.dir/library.cpp.o.d"
  "/work/h58b/common/lib513/record.cpp" "common/lib513/CMakeFiles/m513_lib513.dir/record.cpp.o" "gcc" "common/lib513/CMakeFiles/m513_lib513.dir/record.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/common/omf/CMakeFiles/m513_omf.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
