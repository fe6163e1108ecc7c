
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/tools/omfdump/dump.cpp" "tools/omfdump/CMakeFiles/omfdump.dir/dump.cpp.o" "gcc" "tools/omfdump/CMakeFiles/omfdump.dir/dump.cpp.o.d"
  "/work/h58b/tools/omfdump/library_dump.cpp" "tools/omfdump/CMakeFiles/omfdump.dir/library_dump.cpp.o" "gcc" "tools/omfdump/CMakeFiles/omfdump.dir/library_dump.cpp.o.d"
  "/work/h58b/tools/omfdump/main.cpp" "tools/omfdump/CMakeFiles/omfdump.dir/main.cpp.o" "gcc" "tools/omfdump/CMakeFiles/omfdump.dir/main.cpp.o.d"
  "/work/h58b/tools/omfdump/printer.cpp" "tools/omfdump/CMakeFiles/omfdump.dir/printer.cpp.o" "gcc" "tools/omfdump/CMakeFiles/omfdump.dir/printer.cpp.o.d"
  "/work/h58b/tools/omfdump/symbols.cpp" "tools/omfdump/CMakeFiles/omfdump.dir/symbols.cpp.o" "gcc" "tools/omfdump/CMakeFiles/omfdump.dir/symbols.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/common/lib513/CMakeFiles/m513_lib513.dir/DependInfo.cmake"
  "/work/h58b/build2/common/omf/CMakeFiles/m513_omf.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
