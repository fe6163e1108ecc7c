# CMake generated Testfile for 
# Source directory: /work/h58b/targets/wv513f3/tests
# Build directory: /work/h58b/build2/targets/wv513f3/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/h58b/build2/targets/wv513f3/tests/wv513f3_tests[1]_include.cmake")
include("/work/h58b/build2/targets/wv513f3/tests/wv513f3_engine_tests[1]_include.cmake")
include("/work/h58b/build2/targets/wv513f3/tests/wv513f3_operand_tests[1]_include.cmake")
include("/work/h58b/build2/targets/wv513f3/tests/wv513f1_tests[1]_include.cmake")
include("/work/h58b/build2/targets/wv513f3/tests/wv513f2_tests[1]_include.cmake")
include("/work/h58b/build2/targets/wv513f3/tests/wv513f3_table_tests[1]_include.cmake")
include("/work/h58b/build2/targets/wv513f3/tests/wv513f3_executor_tests[1]_include.cmake")
include("/work/h58b/build2/targets/wv513f3/tests/wv513f3_plugin_tests[1]_include.cmake")
add_test([=[wv513f3.exports]=] "bash" "/work/h58b/targets/wv513f3/tests/check_exports.sh" "/work/h58b/build2/bin/Wv513f3.so" "/work/h58b/targets/wv513f3/tests/exports.txt")
set_tests_properties([=[wv513f3.exports]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/h58b/targets/wv513f3/tests/CMakeLists.txt;24;add_test;/work/h58b/targets/wv513f3/tests/CMakeLists.txt;0;")
add_test([=[wv513f1.exports]=] "bash" "/work/h58b/targets/wv513f3/tests/check_exports.sh" "/work/h58b/build2/bin/Wv513f1.so" "/work/h58b/targets/wv513f3/tests/exports_second_third.txt")
set_tests_properties([=[wv513f1.exports]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/h58b/targets/wv513f3/tests/CMakeLists.txt;26;add_test;/work/h58b/targets/wv513f3/tests/CMakeLists.txt;0;")
add_test([=[wv513f2.exports]=] "bash" "/work/h58b/targets/wv513f3/tests/check_exports.sh" "/work/h58b/build2/bin/Wv513f2.so" "/work/h58b/targets/wv513f3/tests/exports_second_third.txt")
set_tests_properties([=[wv513f2.exports]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/h58b/targets/wv513f3/tests/CMakeLists.txt;29;add_test;/work/h58b/targets/wv513f3/tests/CMakeLists.txt;0;")
