# CMake generated Testfile for 
# Source directory: /work/h58b/targets/wd513s1/tests
# Build directory: /work/h58b/build2/targets/wd513s1/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/h58b/build2/targets/wd513s1/tests/wd513s1_core_tests[1]_include.cmake")
include("/work/h58b/build2/targets/wd513s1/tests/wd513s1_module_tests[1]_include.cmake")
add_test([=[wd513s1.exports]=] "bash" "/work/h58b/targets/wv513f3/tests/check_exports.sh" "/work/h58b/build2/bin/Wd513s1.so" "/work/h58b/targets/wd513s1/tests/exports.txt")
set_tests_properties([=[wd513s1.exports]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/h58b/targets/wd513s1/tests/CMakeLists.txt;14;add_test;/work/h58b/targets/wd513s1/tests/CMakeLists.txt;0;")
