
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/bench/run_loop/run_loop_bench.cpp" "bench/CMakeFiles/run_loop_bench.dir/run_loop/run_loop_bench.cpp.o" "gcc" "bench/CMakeFiles/run_loop_bench.dir/run_loop/run_loop_bench.cpp.o.d"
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
