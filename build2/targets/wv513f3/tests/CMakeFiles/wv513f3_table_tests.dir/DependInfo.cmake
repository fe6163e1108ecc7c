
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/targets/wv513f3/tests/one_byte_decode_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_table_tests.dir/one_byte_decode_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_table_tests.dir/one_byte_decode_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/opcode_table_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_table_tests.dir/opcode_table_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_table_tests.dir/opcode_table_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/operand_map_decode_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_table_tests.dir/operand_map_decode_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_table_tests.dir/operand_map_decode_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/second_byte_decode_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_table_tests.dir/second_byte_decode_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_table_tests.dir/second_byte_decode_test.cpp.o.d"
  "/work/h58b/targets/wv513f3/tests/second_core_table_test.cpp" "targets/wv513f3/tests/CMakeFiles/wv513f3_table_tests.dir/second_core_table_test.cpp.o" "gcc" "targets/wv513f3/tests/CMakeFiles/wv513f3_table_tests.dir/second_core_table_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/h58b/build2/targets/wv513f3/CMakeFiles/wv513f3_engine.dir/DependInfo.cmake"
  "/work/h58b/build2/targets/iface/CMakeFiles/m513_target_layer.dir/DependInfo.cmake"
  "/work/h58b/build2/targets/memmap/CMakeFiles/m513_memmap.dir/DependInfo.cmake"
  "/work/h58b/build2/platform/CMakeFiles/m513_platform.dir/DependInfo.cmake"
  "/work/h58b/build2/common/i64/CMakeFiles/m513_i64.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
