# CMake generated Testfile for 
# Source directory: /work/h58b/tools
# Build directory: /work/h58b/build2/tools
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("msgc")
subdirs("omfdump")
subdirs("e2e")
subdirs("simrun")
subdirs("simdiff")
subdirs("ccrun")
