
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/targets/wv513f3/tests/checkpoint_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_engine_tests.dir/checkpoint_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_engine_tests.dir/checkpoint_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/ea_access_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_engine_tests.dir/ea_access_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_engine_tests.dir/ea_access_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/events_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_engine_tests.dir/events_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_engine_tests.dir/events_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/map_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_engine_tests.dir/map_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_engine_tests.dir/map_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/other_core_run_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_engine_tests.dir/other_core_run_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_engine_tests.dir/other_core_run_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/plain_bits_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_engine_tests.dir/plain_bits_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_engine_tests.dir/plain_bits_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/predecode_memory_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_engine_tests.dir/predecode_memory_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_engine_tests.dir/predecode_memory_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/prefix_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_engine_tests.dir/prefix_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_engine_tests.dir/prefix_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/primitives_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_engine_tests.dir/primitives_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_engine_tests.dir/primitives_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/run_loop_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_engine_tests.dir/run_loop_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_engine_tests.dir/run_loop_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/step_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_engine_tests.dir/step_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_engine_tests.dir/step_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/targets/wv513f3/CMakeFiles/wv513f3_engine.dir/DependInfo.cmake"
  "/work/h58b/build2/targets/memmap/CMakeFiles/m513_memmap.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
