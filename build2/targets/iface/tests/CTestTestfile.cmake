# CMake generated Testfile for 
# Source directory: /work/h58b/targets/iface/tests
# Build directory: /work/h58b/build2/targets/iface/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/h58b/build2/targets/iface/tests/target_layer_tests[1]_include.cmake")
include("/work/h58b/build2/targets/iface/tests/dasm_roundtrip_tests[1]_include.cmake")
subdirs("dasm_corpus")
