# CMake generated Testfile for 
# Source directory: /work/h58b/toolchain
# Build directory: /work/h58b/build2/toolchain
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("asm")
subdirs("stbycheck")
subdirs("convert")
subdirs("lib")
subdirs("link")
subdirs("cc")
