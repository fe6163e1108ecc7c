
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/platform/clock.cpp" "platform/CMakeFiles/m513_platform.dir/clock.cpp.o" "gcc" "platform/CMakeFiles/m513_platform.dir/clock.cpp.o.d"
  "/work/h58b/platform/input_file.cpp" "platform/CMakeFiles/m513_platform.dir/input_file.cpp.o" "gcc" "platform/CMakeFiles/m513_platform.dir/input_file.cpp.o.d"
  "/work/h58b/platform/kanji.cpp" "platform/CMakeFiles/m513_platform.dir/kanji.cpp.o" "gcc" "platform/CMakeFiles/m513_platform.dir/kanji.cpp.o.d"
  "/work/h58b/platform/mapped_input.cpp" "platform/CMakeFiles/m513_platform.dir/mapped_input.cpp.o" "gcc" "platform/CMakeFiles/m513_platform.dir/mapped_input.cpp.o.d"
  "/work/h58b/platform/memory_reserve.cpp" "platform/CMakeFiles/m513_platform.dir/memory_reserve.cpp.o" "gcc" "platform/CMakeFiles/m513_platform.dir/memory_reserve.cpp.o.d"
  "/work/h58b/platform/message_box.cpp" "platform/CMakeFiles/m513_platform.dir/message_box.cpp.o" "gcc" "platform/CMakeFiles/m513_platform.dir/message_box.cpp.o.d"
  "/work/h58b/platform/named_event.cpp" "platform/CMakeFiles/m513_platform.dir/named_event.cpp.o" "gcc" "platform/CMakeFiles/m513_platform.dir/named_event.cpp.o.d"
  "/work/h58b/platform/output_file.cpp" "platform/CMakeFiles/m513_platform.dir/output_file.cpp.o" "gcc" "platform/CMakeFiles/m513_platform.dir/output_file.cpp.o.d"
  "/work/h58b/platform/paths.cpp" "platform/CMakeFiles/m513_platform.dir/paths.cpp.o" "gcc" "platform/CMakeFiles/m513_platform.dir/paths.cpp.o.d"
  "/work/h58b/platform/run_inputs.cpp" "platform/CMakeFiles/m513_platform.dir/run_inputs.cpp.o" "gcc" "platform/CMakeFiles/m513_platform.dir/run_inputs.cpp.o.d"
  "/work/h58b/platform/shared_library.cpp" "platform/CMakeFiles/m513_platform.dir/shared_library.cpp.o" "gcc" "platform/CMakeFiles/m513_platform.dir/shared_library.cpp.o.d"
  "/work/h58b/platform/signals.cpp" "platform/CMakeFiles/m513_platform.dir/signals.cpp.o" "gcc" "platform/CMakeFiles/m513_platform.dir/signals.cpp.o.d"
  "/work/h58b/platform/spawn.cpp" "platform/CMakeFiles/m513_platform.dir/spawn.cpp.o" "gcc" "platform/CMakeFiles/m513_platform.dir/spawn.cpp.o.d"
  "/work/h58b/platform/tempfile.cpp" "platform/CMakeFiles/m513_platform.dir/tempfile.cpp.o" "gcc" "platform/CMakeFiles/m513_platform.dir/tempfile.cpp.o.d"
  "/work/h58b/platform/textfile.cpp" "platform/CMakeFiles/m513_platform.dir/textfile.cpp.o" "gcc" "platform/CMakeFiles/m513_platform.dir/textfile.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
