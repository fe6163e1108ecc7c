# CMake generated Testfile for 
# Source directory: /work/h58b/common
# Build directory: /work/h58b/build2/common
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/h58b/build2/common/float_tests[1]_include.cmake")
include("/work/h58b/build2/common/bytes_tests[1]_include.cmake")
subdirs("msg")
subdirs("cpuinfo")
subdirs("omf")
subdirs("abs_image")
subdirs("i64")
subdirs("frame")
subdirs("lib513")
