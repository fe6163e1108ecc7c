# CMake generated Testfile for 
# Source directory: /work/h58b/common/omf
# Build directory: /work/h58b/build2/common/omf
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/h58b/build2/common/omf/omf_tests[1]_include.cmake")
include("/work/h58b/build2/common/omf/omf_reader_tests[1]_include.cmake")
include("/work/h58b/build2/common/omf/omf_damage_tests[1]_include.cmake")
include("/work/h58b/build2/common/omf/omf_case_objects_tests[1]_include.cmake")
