
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/tools/simrun/command_words.cpp" "tools/simrun/CMakeFiles/m513_wvdi_host.dir/command_words.cpp.o" "gcc" "tools/simrun/CMakeFiles/m513_wvdi_host.dir/command_words.cpp.o.d"
  "/work/h58b/tools/simrun/commands.cpp" "tools/simrun/CMakeFiles/m513_wvdi_host.dir/commands.cpp.o" "gcc" "tools/simrun/CMakeFiles/m513_wvdi_host.dir/commands.cpp.o.d"
  "/work/h58b/tools/simrun/host.cpp" "tools/simrun/CMakeFiles/m513_wvdi_host.dir/host.cpp.o" "gcc" "tools/simrun/CMakeFiles/m513_wvdi_host.dir/host.cpp.o.d"
  "/work/h58b/tools/simrun/machine_commands.cpp" "tools/simrun/CMakeFiles/m513_wvdi_host.dir/machine_commands.cpp.o" "gcc" "tools/simrun/CMakeFiles/m513_wvdi_host.dir/machine_commands.cpp.o.d"
  "/work/h58b/tools/simrun/module_loader.cpp" "tools/simrun/CMakeFiles/m513_wvdi_host.dir/module_loader.cpp.o" "gcc" "tools/simrun/CMakeFiles/m513_wvdi_host.dir/module_loader.cpp.o.d"
  "/work/h58b/tools/simrun/observe_commands.cpp" "tools/simrun/CMakeFiles/m513_wvdi_host.dir/observe_commands.cpp.o" "gcc" "tools/simrun/CMakeFiles/m513_wvdi_host.dir/observe_commands.cpp.o.d"
  "/work/h58b/tools/simrun/run_commands.cpp" "tools/simrun/CMakeFiles/m513_wvdi_host.dir/run_commands.cpp.o" "gcc" "tools/simrun/CMakeFiles/m513_wvdi_host.dir/run_commands.cpp.o.d"
  "/work/h58b/tools/simrun/standins.cpp" "tools/simrun/CMakeFiles/m513_wvdi_host.dir/standins.cpp.o" "gcc" "tools/simrun/CMakeFiles/m513_wvdi_host.dir/standins.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/targets/iface/CMakeFiles/m513_wvdi_callers.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  "/work/h58b/build2/common/abs_image/CMakeFiles/m513_abs_image.dir/DependInfo.cmake"
  "/work/h58b/build2/common/omf/CMakeFiles/m513_omf.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
