
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/h58b/toolchain/cc/runtime/double/dbl_add.c" "toolchain/cc/runtime/double_tests/CMakeFiles/dbl_core_tests.dir/__/dbl_add.c.o" "gcc" "toolchain/cc/runtime/double_tests/CMakeFiles/dbl_core_tests.dir/__/dbl_add.c.o.d"
  "/work/h58b/toolchain/cc/runtime/double/dbl_cmp.c" "toolchain/cc/runtime/double_tests/CMakeFiles/dbl_core_tests.dir/__/dbl_cmp.c.o" "gcc" "toolchain/cc/runtime/double_tests/CMakeFiles/dbl_core_tests.dir/__/dbl_cmp.c.o.d"
  "/work/h58b/toolchain/cc/runtime/double/dbl_div.c" "toolchain/cc/runtime/double_tests/CMakeFiles/dbl_core_tests.dir/__/dbl_div.c.o" "gcc" "toolchain/cc/runtime/double_tests/CMakeFiles/dbl_core_tests.dir/__/dbl_div.c.o.d"
  "/work/h58b/toolchain/cc/runtime/double/dbl_float.c" "toolchain/cc/runtime/double_tests/CMakeFiles/dbl_core_tests.dir/__/dbl_float.c.o" "gcc" "toolchain/cc/runtime/double_tests/CMakeFiles/dbl_core_tests.dir/__/dbl_float.c.o.d"
  "/work/h58b/toolchain/cc/runtime/double/dbl_from_int.c" "toolchain/cc/runtime/double_tests/CMakeFiles/dbl_core_tests.dir/__/dbl_from_int.c.o" "gcc" "toolchain/cc/runtime/double_tests/CMakeFiles/dbl_core_tests.dir/__/dbl_from_int.c.o.d"
  "/work/h58b/toolchain/cc/runtime/double/dbl_mul.c" "toolchain/cc/runtime/double_tests/CMakeFiles/dbl_core_tests.dir/__/dbl_mul.c.o" "gcc" "toolchain/cc/runtime/double_tests/CMakeFiles/dbl_core_tests.dir/__/dbl_mul.c.o.d"
  "/work/h58b/toolchain/cc/runtime/double/dbl_support.c" "toolchain/cc/runtime/double_tests/CMakeFiles/dbl_core_tests.dir/__/dbl_support.c.o" "gcc" "toolchain/cc/runtime/double_tests/CMakeFiles/dbl_core_tests.dir/__/dbl_support.c.o.d"
  "/work/h58b/toolchain/cc/runtime/double/dbl_to_int.c" "toolchain/cc/runtime/double_tests/CMakeFiles/dbl_core_tests.dir/__/dbl_to_int.c.o" "gcc" "toolchain/cc/runtime/double_tests/CMakeFiles/dbl_core_tests.dir/__/dbl_to_int.c.o.d"
  "/work/h58b/toolchain/cc/runtime/double/tests/dbl_core_test.cpp" "toolchain/cc/runtime/double_tests/CMakeFiles/dbl_core_tests.dir/dbl_core_test.cpp.o" "gcc" "toolchain/cc/runtime/double_tests/CMakeFiles/dbl_core_tests.dir/dbl_core_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
