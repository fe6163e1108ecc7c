# CMake generated Testfile for 
# Source directory: /work/h58b/tools/ccrun/tests
# Build directory: /work/h58b/build2/tools/ccrun/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/h58b/build2/tools/ccrun/tests/ccrun_tests[1]_include.cmake")
add_test([=[ccrun.k0_vector_matches]=] "bash" "/work/h58b/tools/ccrun/tests/k0_vector_match.sh" "/work/h58b/build2/bin/ccrun" "/work/h58b/build2/lib/513" "/work/h58b/toolchain/cc/tests/k0_vector.sh")
set_tests_properties([=[ccrun.k0_vector_matches]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/h58b/tools/ccrun/tests/CMakeLists.txt;5;add_test;/work/h58b/tools/ccrun/tests/CMakeLists.txt;0;")
add_test([=[ccrun.behaviour]=] "bash" "/work/h58b/tools/ccrun/tests/ccrun_behaviour.sh" "/work/h58b/build2/bin/ccrun" "/work/h58b/build2/bin/ccpp" "/work/h58b/tools/ccrun/tests/fixtures")
set_tests_properties([=[ccrun.behaviour]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/h58b/tools/ccrun/tests/CMakeLists.txt;11;add_test;/work/h58b/tools/ccrun/tests/CMakeLists.txt;0;")
