# CMake generated Testfile for 
# Source directory: /work/h58b/tests/console_tools
# Build directory: /work/h58b/build2/tests/console_tools
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/h58b/build2/tests/console_tools/console_tool_tests[1]_include.cmake")
