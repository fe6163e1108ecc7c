# CMake generated Testfile for 
# Source directory: /work/h58b/toolchain/stbycheck/tests
# Build directory: /work/h58b/build2/toolchain/stbycheck/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/h58b/build2/toolchain/stbycheck/tests/stbycheck_tests[1]_include.cmake")
include("/work/h58b/build2/toolchain/stbycheck/tests/stbycheck_damage_tests[1]_include.cmake")
add_test([=[stbycheck.e2e.banner]=] "bash" "/work/h58b/tools/e2e/run_case.sh" "/work/h58b/build2/bin/stbycheck" "/work/h58b/toolchain/stbycheck/tests/cases/banner")
set_tests_properties([=[stbycheck.e2e.banner]=] PROPERTIES  ENVIRONMENT "M513_TEST_BIN=/work/h58b/build2/tests" _BACKTRACE_TRIPLES "/work/h58b/cmake/m513.cmake;60;add_test;/work/h58b/toolchain/stbycheck/tests/CMakeLists.txt;22;m513_e2e_cases;/work/h58b/toolchain/stbycheck/tests/CMakeLists.txt;0;")
add_test([=[stbycheck.e2e.command_line]=] "bash" "/work/h58b/tools/e2e/run_case.sh" "/work/h58b/build2/bin/stbycheck" "/work/h58b/toolchain/stbycheck/tests/cases/command_line")
set_tests_properties([=[stbycheck.e2e.command_line]=] PROPERTIES  ENVIRONMENT "M513_TEST_BIN=/work/h58b/build2/tests" _BACKTRACE_TRIPLES "/work/h58b/cmake/m513.cmake;60;add_test;/work/h58b/toolchain/stbycheck/tests/CMakeLists.txt;22;m513_e2e_cases;/work/h58b/toolchain/stbycheck/tests/CMakeLists.txt;0;")
add_test([=[stbycheck.e2e.module]=] "bash" "/work/h58b/tools/e2e/run_case.sh" "/work/h58b/build2/bin/stbycheck" "/work/h58b/toolchain/stbycheck/tests/cases/module")
set_tests_properties([=[stbycheck.e2e.module]=] PROPERTIES  ENVIRONMENT "M513_TEST_BIN=/work/h58b/build2/tests" _BACKTRACE_TRIPLES "/work/h58b/cmake/m513.cmake;60;add_test;/work/h58b/toolchain/stbycheck/tests/CMakeLists.txt;22;m513_e2e_cases;/work/h58b/toolchain/stbycheck/tests/CMakeLists.txt;0;")
add_test([=[stbycheck.closed_output]=] "bash" "/work/h58b/toolchain/stbycheck/tests/closed_output_check.sh" "/work/h58b/build2")
set_tests_properties([=[stbycheck.closed_output]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/h58b/toolchain/stbycheck/tests/CMakeLists.txt;25;add_test;/work/h58b/toolchain/stbycheck/tests/CMakeLists.txt;0;")
