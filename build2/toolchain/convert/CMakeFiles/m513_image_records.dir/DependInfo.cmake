
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/toolchain/convert/ihex.cpp" "toolchain/convert/CMakeFiles/m513_image_records.dir/ihex.cpp.o" "gcc" "toolchain/convert/CMakeFiles/m513_image_records.dir/ihex.cpp.o.d"
  "/work/h58b/toolchain/convert/srec.cpp" "toolchain/convert/CMakeFiles/m513_image_records.dir/srec.cpp.o" "gcc" "toolchain/convert/CMakeFiles/m513_image_records.dir/srec.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/common/frame/CMakeFiles/m513_frame.dir/DependInfo.cmake"
  "/work/h58b/build2/common/msg/CMakeFiles/m513_msg.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
