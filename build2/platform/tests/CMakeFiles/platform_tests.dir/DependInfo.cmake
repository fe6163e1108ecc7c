
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/platform/tests/clock_test.cpp" "platform/tests/CMakeFiles/platform_tests.dir/clock_test.cpp.o" "gcc" "platform/tests/CMakeFiles/platform_tests.dir/clock_test.cpp.o.d"
  "/work/h58b/platform/tests/input_file_test.cpp" "platform/tests/CMakeFiles/platform_tests.dir/input_file_test.cpp.o" "gcc" "platform/tests/CMakeFiles/platform_tests.dir/input_file_test.cpp.o.d"
  "/work/h58b/platform/tests/kanji_test.cpp" "platform/tests/CMakeFiles/platform_tests.dir/kanji_test.cpp.o" "gcc" "platform/tests/CMakeFiles/platform_tests.dir/kanji_test.cpp.o.d"
  "/work/h58b/platform/tests/mapped_input_test.cpp" "platform/tests/CMakeFiles/platform_tests.dir/mapped_input_test.cpp.o" "gcc" "platform/tests/CMakeFiles/platform_tests.dir/mapped_input_test.cpp.o.d"
  "/work/h58b/platform/tests/message_box_test.cpp" "platform/tests/CMakeFiles/platform_tests.dir/message_box_test.cpp.o" "gcc" "platform/tests/CMakeFiles/platform_tests.dir/message_box_test.cpp.o.d"
  "/work/h58b/platform/tests/named_event_test.cpp" "platform/tests/CMakeFiles/platform_tests.dir/named_event_test.cpp.o" "gcc" "platform/tests/CMakeFiles/platform_tests.dir/named_event_test.cpp.o.d"
  "/work/h58b/platform/tests/output_file_test.cpp" "platform/tests/CMakeFiles/platform_tests.dir/output_file_test.cpp.o" "gcc" "platform/tests/CMakeFiles/platform_tests.dir/output_file_test.cpp.o.d"
  "/work/h58b/platform/tests/paths_test.cpp" "platform/tests/CMakeFiles/platform_tests.dir/paths_test.cpp.o" "gcc" "platform/tests/CMakeFiles/platform_tests.dir/paths_test.cpp.o.d"
  "/work/h58b/platform/tests/signals_test.cpp" "platform/tests/CMakeFiles/platform_tests.dir/signals_test.cpp.o" "gcc" "platform/tests/CMakeFiles/platform_tests.dir/signals_test.cpp.o.d"
  "/work/h58b/platform/tests/spawn_test.cpp" "platform/tests/CMakeFiles/platform_tests.dir/spawn_test.cpp.o" "gcc" "platform/tests/CMakeFiles/platform_tests.dir/spawn_test.cpp.o.d"
  "/work/h58b/platform/tests/tempfile_test.cpp" "platform/tests/CMakeFiles/platform_tests.dir/tempfile_test.cpp.o" "gcc" "platform/tests/CMakeFiles/platform_tests.dir/tempfile_test.cpp.o.d"
  "/work/h58b/platform/tests/textfile_test.cpp" "platform/tests/CMakeFiles/platform_tests.dir/textfile_test.cpp.o" "gcc" "platform/tests/CMakeFiles/platform_tests.dir/textfile_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
