
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/docs/tests/option_names.cpp" "docs/CMakeFiles/option_names.dir/tests/option_names.cpp.o" "gcc" "docs/CMakeFiles/option_names.dir/tests/option_names.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/toolchain/asm/CMakeFiles/qasm_core.dir/DependInfo.cmake"
  "/work/h58b/build2/toolchain/link/CMakeFiles/qlnk_core.dir/DependInfo.cmake"
  "/work/h58b/build2/toolchain/lib/CMakeFiles/m513_qlib.dir/DependInfo.cmake"
  "/work/h58b/build2/toolchain/convert/CMakeFiles/m513_convert.dir/DependInfo.cmake"
  "/work/h58b/build2/common/frame/CMakeFiles/m513_frame.dir/DependInfo.cmake"
  "/work/h58b/build2/common/CMakeFiles/m513_float.dir/DependInfo.cmake"
  "/work/h58b/build2/common/cpuinfo/CMakeFiles/m513_cpuinfo.dir/DependInfo.cmake"
  "/work/h58b/build2/common/lib513/CMakeFiles/m513_lib513.dir/DependInfo.cmake"
  "/work/h58b/build2/common/omf/CMakeFiles/m513_omf.dir/DependInfo.cmake"
  "/work/h58b/build2/toolchain/convert/CMakeFiles/m513_image_records.dir/DependInfo.cmake"
  "/work/h58b/build2/common/msg/CMakeFiles/m513_msg.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
