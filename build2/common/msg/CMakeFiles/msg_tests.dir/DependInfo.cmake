
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/common/msg/tests/banner_test.cpp" "common/msg/CMakeFiles/msg_tests.dir/tests/banner_test.cpp.o" "gcc" "common/msg/CMakeFiles/msg_tests.dir/tests/banner_test.cpp.o.d"
  "/work/h58b/common/msg/tests/diag_line_test.cpp" "common/msg/CMakeFiles/msg_tests.dir/tests/diag_line_test.cpp.o" "gcc" "common/msg/CMakeFiles/msg_tests.dir/tests/diag_line_test.cpp.o.d"
  "/work/h58b/common/msg/tests/hash_message_file_test.cpp" "common/msg/CMakeFiles/msg_tests.dir/tests/hash_message_file_test.cpp.o" "gcc" "common/msg/CMakeFiles/msg_tests.dir/tests/hash_message_file_test.cpp.o.d"
  "/work/h58b/common/msg/tests/language_test.cpp" "common/msg/CMakeFiles/msg_tests.dir/tests/language_test.cpp.o" "gcc" "common/msg/CMakeFiles/msg_tests.dir/tests/language_test.cpp.o.d"
  "/work/h58b/common/msg/tests/message_file_test.cpp" "common/msg/CMakeFiles/msg_tests.dir/tests/message_file_test.cpp.o" "gcc" "common/msg/CMakeFiles/msg_tests.dir/tests/message_file_test.cpp.o.d"
  "/work/h58b/common/msg/tests/tool_messages_test.cpp" "common/msg/CMakeFiles/msg_tests.dir/tests/tool_messages_test.cpp.o" "gcc" "common/msg/CMakeFiles/msg_tests.dir/tests/tool_messages_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/common/msg/CMakeFiles/m513_msg.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
