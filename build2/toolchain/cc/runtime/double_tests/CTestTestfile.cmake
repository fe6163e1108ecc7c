# CMake generated Testfile for 
# Source directory: /work/h58b/toolchain/cc/runtime/double/tests
# Build directory: /work/h58b/build2/toolchain/cc/runtime/double_tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/h58b/build2/toolchain/cc/runtime/double_tests/dbl_core_tests[1]_include.cmake")
