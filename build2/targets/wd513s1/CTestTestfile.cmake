# CMake generated Testfile for 
# Source directory: /work/h58b/targets/wd513s1
# Build directory: /work/h58b/build2/targets/wd513s1
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("tests")
