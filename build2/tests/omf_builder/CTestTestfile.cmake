# CMake generated Testfile for 
# Source directory: /work/h58b/tests/omf_builder
# Build directory: /work/h58b/build2/tests/omf_builder
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
