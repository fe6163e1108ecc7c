
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/tools/ccrun/chip_options.cpp" "tools/ccrun/CMakeFiles/m513_ccrun.dir/chip_options.cpp.o" "gcc" "tools/ccrun/CMakeFiles/m513_ccrun.dir/chip_options.cpp.o.d"
  "/work/h58b/tools/ccrun/layout.cpp" "tools/ccrun/CMakeFiles/m513_ccrun.dir/layout.cpp.o" "gcc" "tools/ccrun/CMakeFiles/m513_ccrun.dir/layout.cpp.o.d"
  "/work/h58b/tools/ccrun/line_markers.cpp" "tools/ccrun/CMakeFiles/m513_ccrun.dir/line_markers.cpp.o" "gcc" "tools/ccrun/CMakeFiles/m513_ccrun.dir/line_markers.cpp.o.d"
  "/work/h58b/tools/ccrun/preprocess.cpp" "tools/ccrun/CMakeFiles/m513_ccrun.dir/preprocess.cpp.o" "gcc" "tools/ccrun/CMakeFiles/m513_ccrun.dir/preprocess.cpp.o.d"
  "/work/h58b/tools/ccrun/sim_run.cpp" "tools/ccrun/CMakeFiles/m513_ccrun.dir/sim_run.cpp.o" "gcc" "tools/ccrun/CMakeFiles/m513_ccrun.dir/sim_run.cpp.o.d"
  "/work/h58b/tools/ccrun/tool_steps.cpp" "tools/ccrun/CMakeFiles/m513_ccrun.dir/tool_steps.cpp.o" "gcc" "tools/ccrun/CMakeFiles/m513_ccrun.dir/tool_steps.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  "/work/h58b/build2/common/abs_image/CMakeFiles/m513_abs_image.dir/DependInfo.cmake"
  "/work/h58b/build2/common/omf/CMakeFiles/m513_omf.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
