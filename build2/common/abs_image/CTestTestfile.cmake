# CMake generated Testfile for 
# Source directory: /work/h58b/common/abs_image
# Build directory: /work/h58b/build2/common/abs_image
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
