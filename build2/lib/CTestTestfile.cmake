# CMake generated Testfile for 
# Source directory: /work/h58b/lib
# Build directory: /work/h58b/build2/lib
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
