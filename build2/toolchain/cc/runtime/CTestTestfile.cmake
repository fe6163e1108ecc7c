# CMake generated Testfile for 
# Source directory: /work/h58b/toolchain/cc/runtime
# Build directory: /work/h58b/build2/toolchain/cc/runtime
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/h58b/build2/toolchain/cc/runtime/flt_core_tests[1]_include.cmake")
subdirs("double_tests")
subdirs("tests")
