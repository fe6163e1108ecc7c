
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/common/frame/abort.cpp" "common/frame/CMakeFiles/m513_frame.dir/abort.cpp.o" "gcc" "common/frame/CMakeFiles/m513_frame.dir/abort.cpp.o.d"
  "/work/h58b/common/frame/analyser.cpp" "common/frame/CMakeFiles/m513_frame.dir/analyser.cpp.o" "gcc" "common/frame/CMakeFiles/m513_frame.dir/analyser.cpp.o.d"
  "/work/h58b/common/frame/command_line.cpp" "common/frame/CMakeFiles/m513_frame.dir/command_line.cpp.o" "gcc" "common/frame/CMakeFiles/m513_frame.dir/command_line.cpp.o.d"
  "/work/h58b/common/frame/console_options.cpp" "common/frame/CMakeFiles/m513_frame.dir/console_options.cpp.o" "gcc" "common/frame/CMakeFiles/m513_frame.dir/console_options.cpp.o.d"
  "/work/h58b/common/frame/frame.cpp" "common/frame/CMakeFiles/m513_frame.dir/frame.cpp.o" "gcc" "common/frame/CMakeFiles/m513_frame.dir/frame.cpp.o.d"
  "/work/h58b/common/frame/help_render.cpp" "common/frame/CMakeFiles/m513_frame.dir/help_render.cpp.o" "gcc" "common/frame/CMakeFiles/m513_frame.dir/help_render.cpp.o.d"
  "/work/h58b/common/frame/message.cpp" "common/frame/CMakeFiles/m513_frame.dir/message.cpp.o" "gcc" "common/frame/CMakeFiles/m513_frame.dir/message.cpp.o.d"
  "/work/h58b/common/frame/options.cpp" "common/frame/CMakeFiles/m513_frame.dir/options.cpp.o" "gcc" "common/frame/CMakeFiles/m513_frame.dir/options.cpp.o.d"
  "/work/h58b/common/frame/texts_ja.cpp" "common/frame/CMakeFiles/m513_frame.dir/texts_ja.cpp.o" "gcc" "common/frame/CMakeFiles/m513_frame.dir/texts_ja.cpp.o.d"
  "/work/h58b/common/frame/values.cpp" "common/frame/CMakeFiles/m513_frame.dir/values.cpp.o" "gcc" "common/frame/CMakeFiles/m513_frame.dir/values.cpp.o.d"
  "/work/h58b/common/frame/words.cpp" "common/frame/CMakeFiles/m513_frame.dir/words.cpp.o" "gcc" "common/frame/CMakeFiles/m513_frame.dir/words.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/common/msg/CMakeFiles/m513_msg.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
