# CMake generated Testfile for 
# Source directory: /work/h58b/common/cpuinfo
# Build directory: /work/h58b/build2/common/cpuinfo
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/h58b/build2/common/cpuinfo/cpuinfo_tests[1]_include.cmake")
