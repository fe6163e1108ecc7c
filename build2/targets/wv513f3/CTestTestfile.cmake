# CMake generated Testfile for 
# Source directory: /work/h58b/targets/wv513f3
# Build directory: /work/h58b/build2/targets/wv513f3
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("tests")
