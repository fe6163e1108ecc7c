
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/toolchain/convert/adjust_run.cpp" "toolchain/convert/CMakeFiles/m513_convert.dir/adjust_run.cpp.o" "gcc" "toolchain/convert/CMakeFiles/m513_convert.dir/adjust_run.cpp.o.d"
  "/work/h58b/toolchain/convert/cross_tools.cpp" "toolchain/convert/CMakeFiles/m513_convert.dir/cross_tools.cpp.o" "gcc" "toolchain/convert/CMakeFiles/m513_convert.dir/cross_tools.cpp.o.d"
  "/work/h58b/toolchain/convert/fill_option.cpp" "toolchain/convert/CMakeFiles/m513_convert.dir/fill_option.cpp.o" "gcc" "toolchain/convert/CMakeFiles/m513_convert.dir/fill_option.cpp.o.d"
  "/work/h58b/toolchain/convert/hex_adjust.cpp" "toolchain/convert/CMakeFiles/m513_convert.dir/hex_adjust.cpp.o" "gcc" "toolchain/convert/CMakeFiles/m513_convert.dir/hex_adjust.cpp.o.d"
  "/work/h58b/toolchain/convert/hex_adjust_write.cpp" "toolchain/convert/CMakeFiles/m513_convert.dir/hex_adjust_write.cpp.o" "gcc" "toolchain/convert/CMakeFiles/m513_convert.dir/hex_adjust_write.cpp.o.d"
  "/work/h58b/toolchain/convert/hex_image.cpp" "toolchain/convert/CMakeFiles/m513_convert.dir/hex_image.cpp.o" "gcc" "toolchain/convert/CMakeFiles/m513_convert.dir/hex_image.cpp.o.d"
  "/work/h58b/toolchain/convert/hex_tool_command.cpp" "toolchain/convert/CMakeFiles/m513_convert.dir/hex_tool_command.cpp.o" "gcc" "toolchain/convert/CMakeFiles/m513_convert.dir/hex_tool_command.cpp.o.d"
  "/work/h58b/toolchain/convert/hex_tool_frame.cpp" "toolchain/convert/CMakeFiles/m513_convert.dir/hex_tool_frame.cpp.o" "gcc" "toolchain/convert/CMakeFiles/m513_convert.dir/hex_tool_frame.cpp.o.d"
  "/work/h58b/toolchain/convert/hex_tool_range.cpp" "toolchain/convert/CMakeFiles/m513_convert.dir/hex_tool_range.cpp.o" "gcc" "toolchain/convert/CMakeFiles/m513_convert.dir/hex_tool_range.cpp.o.d"
  "/work/h58b/toolchain/convert/module_walk.cpp" "toolchain/convert/CMakeFiles/m513_convert.dir/module_walk.cpp.o" "gcc" "toolchain/convert/CMakeFiles/m513_convert.dir/module_walk.cpp.o.d"
  "/work/h58b/toolchain/convert/omf_tools.cpp" "toolchain/convert/CMakeFiles/m513_convert.dir/omf_tools.cpp.o" "gcc" "toolchain/convert/CMakeFiles/m513_convert.dir/omf_tools.cpp.o.d"
  "/work/h58b/toolchain/convert/option_number.cpp" "toolchain/convert/CMakeFiles/m513_convert.dir/option_number.cpp.o" "gcc" "toolchain/convert/CMakeFiles/m513_convert.dir/option_number.cpp.o.d"
  "/work/h58b/toolchain/convert/srec_image.cpp" "toolchain/convert/CMakeFiles/m513_convert.dir/srec_image.cpp.o" "gcc" "toolchain/convert/CMakeFiles/m513_convert.dir/srec_image.cpp.o.d"
  "/work/h58b/toolchain/convert/to_binary.cpp" "toolchain/convert/CMakeFiles/m513_convert.dir/to_binary.cpp.o" "gcc" "toolchain/convert/CMakeFiles/m513_convert.dir/to_binary.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/toolchain/convert/CMakeFiles/m513_image_records.dir/DependInfo.cmake"
  "/work/h58b/build2/common/frame/CMakeFiles/m513_frame.dir/DependInfo.cmake"
  "/work/h58b/build2/common/omf/CMakeFiles/m513_omf.dir/DependInfo.cmake"
  "/work/h58b/build2/common/msg/CMakeFiles/m513_msg.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
