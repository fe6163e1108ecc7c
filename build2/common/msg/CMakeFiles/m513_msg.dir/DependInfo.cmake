
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/common/msg/banner.cpp" "common/msg/CMakeFiles/m513_msg.dir/banner.cpp.o" "gcc" "common/msg/CMakeFiles/m513_msg.dir/banner.cpp.o.d"
  "/work/h58b/common/msg/builtin.cpp" "common/msg/CMakeFiles/m513_msg.dir/builtin.cpp.o" "gcc" "common/msg/CMakeFiles/m513_msg.dir/builtin.cpp.o.d"
  "/work/h58b/common/msg/diag_line.cpp" "common/msg/CMakeFiles/m513_msg.dir/diag_line.cpp.o" "gcc" "common/msg/CMakeFiles/m513_msg.dir/diag_line.cpp.o.d"
  "/work/h58b/common/msg/hash_message_file.cpp" "common/msg/CMakeFiles/m513_msg.dir/hash_message_file.cpp.o" "gcc" "common/msg/CMakeFiles/m513_msg.dir/hash_message_file.cpp.o.d"
  "/work/h58b/common/msg/language.cpp" "common/msg/CMakeFiles/m513_msg.dir/language.cpp.o" "gcc" "common/msg/CMakeFiles/m513_msg.dir/language.cpp.o.d"
  "/work/h58b/common/msg/message_file.cpp" "common/msg/CMakeFiles/m513_msg.dir/message_file.cpp.o" "gcc" "common/msg/CMakeFiles/m513_msg.dir/message_file.cpp.o.d"
  "/work/h58b/common/msg/prepared_line.cpp" "common/msg/CMakeFiles/m513_msg.dir/prepared_line.cpp.o" "gcc" "common/msg/CMakeFiles/m513_msg.dir/prepared_line.cpp.o.d"
  "/work/h58b/common/msg/run_end.cpp" "common/msg/CMakeFiles/m513_msg.dir/run_end.cpp.o" "gcc" "common/msg/CMakeFiles/m513_msg.dir/run_end.cpp.o.d"
  "/work/h58b/common/msg/sink.cpp" "common/msg/CMakeFiles/m513_msg.dir/sink.cpp.o" "gcc" "common/msg/CMakeFiles/m513_msg.dir/sink.cpp.o.d"
  "/work/h58b/common/msg/tool_messages.cpp" "common/msg/CMakeFiles/m513_msg.dir/tool_messages.cpp.o" "gcc" "common/msg/CMakeFiles/m513_msg.dir/tool_messages.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
