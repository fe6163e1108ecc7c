
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/toolchain/lib/driver.cpp" "toolchain/lib/CMakeFiles/m513_qlib.dir/driver.cpp.o" "gcc" "toolchain/lib/CMakeFiles/m513_qlib.dir/driver.cpp.o.d"
  "/work/h58b/toolchain/lib/list.cpp" "toolchain/lib/CMakeFiles/m513_qlib.dir/list.cpp.o" "gcc" "toolchain/lib/CMakeFiles/m513_qlib.dir/list.cpp.o.d"
  "/work/h58b/toolchain/lib/load.cpp" "toolchain/lib/CMakeFiles/m513_qlib.dir/load.cpp.o" "gcc" "toolchain/lib/CMakeFiles/m513_qlib.dir/load.cpp.o.d"
  "/work/h58b/toolchain/lib/module_scan.cpp" "toolchain/lib/CMakeFiles/m513_qlib.dir/module_scan.cpp.o" "gcc" "toolchain/lib/CMakeFiles/m513_qlib.dir/module_scan.cpp.o.d"
  "/work/h58b/toolchain/lib/options.cpp" "toolchain/lib/CMakeFiles/m513_qlib.dir/options.cpp.o" "gcc" "toolchain/lib/CMakeFiles/m513_qlib.dir/options.cpp.o.d"
  "/work/h58b/toolchain/lib/requests.cpp" "toolchain/lib/CMakeFiles/m513_qlib.dir/requests.cpp.o" "gcc" "toolchain/lib/CMakeFiles/m513_qlib.dir/requests.cpp.o.d"
  "/work/h58b/toolchain/lib/write.cpp" "toolchain/lib/CMakeFiles/m513_qlib.dir/write.cpp.o" "gcc" "toolchain/lib/CMakeFiles/m513_qlib.dir/write.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/common/frame/CMakeFiles/m513_frame.dir/DependInfo.cmake"
  "/work/h58b/build2/common/lib513/CMakeFiles/m513_lib513.dir/DependInfo.cmake"
  "/work/h58b/build2/common/omf/CMakeFiles/m513_omf.dir/DependInfo.cmake"
  "/work/h58b/build2/common/cpuinfo/CMakeFiles/m513_cpuinfo.dir/DependInfo.cmake"
  "/work/h58b/build2/common/msg/CMakeFiles/m513_msg.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
