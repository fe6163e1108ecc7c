
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/targets/memmap/tests/area_list_test.cpp" "targets/memmap/tests/CMakeFiles/memmap_tests.dir/area_list_test.cpp.o" "gcc" "targets/memmap/tests/CMakeFiles/memmap_tests.dir/area_list_test.cpp.o.d"
  "/work/h58b/targets/memmap/tests/page_store_test.cpp" "targets/memmap/tests/CMakeFiles/memmap_tests.dir/page_store_test.cpp.o" "gcc" "targets/memmap/tests/CMakeFiles/memmap_tests.dir/page_store_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/targets/memmap/CMakeFiles/m513_memmap.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
