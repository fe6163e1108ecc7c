# CMake generated Testfile for 
# Source directory: /work/h58b/targets
# Build directory: /work/h58b/build2/targets
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("iface")
subdirs("memmap")
subdirs("wv513f3")
subdirs("wd513s1")
