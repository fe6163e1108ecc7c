# CMake generated Testfile for 
# Source directory: /work/h58b/targets/memmap/tests
# Build directory: /work/h58b/build2/targets/memmap/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/h58b/build2/targets/memmap/tests/memmap_tests[1]_include.cmake")
