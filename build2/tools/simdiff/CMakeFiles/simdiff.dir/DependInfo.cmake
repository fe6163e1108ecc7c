
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/tools/simdiff/corpus.cpp" "tools/simdiff/CMakeFiles/simdiff.dir/corpus.cpp.o" "gcc" "tools/simdiff/CMakeFiles/simdiff.dir/corpus.cpp.o.d"
  "/work/h58b/tools/simdiff/known_differences.cpp" "tools/simdiff/CMakeFiles/simdiff.dir/known_differences.cpp.o" "gcc" "tools/simdiff/CMakeFiles/simdiff.dir/known_differences.cpp.o.d"
  "/work/h58b/tools/simdiff/lockstep.cpp" "tools/simdiff/CMakeFiles/simdiff.dir/lockstep.cpp.o" "gcc" "tools/simdiff/CMakeFiles/simdiff.dir/lockstep.cpp.o.d"
  "/work/h58b/tools/simdiff/main.cpp" "tools/simdiff/CMakeFiles/simdiff.dir/main.cpp.o" "gcc" "tools/simdiff/CMakeFiles/simdiff.dir/main.cpp.o.d"
  "/work/h58b/tools/simdiff/side.cpp" "tools/simdiff/CMakeFiles/simdiff.dir/side.cpp.o" "gcc" "tools/simdiff/CMakeFiles/simdiff.dir/side.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/tools/simrun/CMakeFiles/m513_wvdi_host.dir/DependInfo.cmake"
  "/work/h58b/build2/targets/iface/CMakeFiles/m513_wvdi_callers.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  "/work/h58b/build2/common/abs_image/CMakeFiles/m513_abs_image.dir/DependInfo.cmake"
  "/work/h58b/build2/common/omf/CMakeFiles/m513_omf.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
