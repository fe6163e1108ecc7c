# CMake generated Testfile for 
# Source directory: /work/h58b/toolchain/lib/tests
# Build directory: /work/h58b/build2/toolchain/lib/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/h58b/build2/toolchain/lib/tests/qlib_tool_tests[1]_include.cmake")
add_test([=[qlib513s.e2e.chip_classes]=] "bash" "/work/h58b/tools/e2e/run_case.sh" "/work/h58b/build2/bin/qlib513s" "/work/h58b/toolchain/lib/tests/cases/chip_classes")
set_tests_properties([=[qlib513s.e2e.chip_classes]=] PROPERTIES  ENVIRONMENT "M513_TEST_BIN=/work/h58b/build2/tests" _BACKTRACE_TRIPLES "/work/h58b/cmake/m513.cmake;60;add_test;/work/h58b/toolchain/lib/tests/CMakeLists.txt;1;m513_e2e_cases;/work/h58b/toolchain/lib/tests/CMakeLists.txt;0;")
add_test([=[qlib513s.e2e.command_line]=] "bash" "/work/h58b/tools/e2e/run_case.sh" "/work/h58b/build2/bin/qlib513s" "/work/h58b/toolchain/lib/tests/cases/command_line")
set_tests_properties([=[qlib513s.e2e.command_line]=] PROPERTIES  ENVIRONMENT "M513_TEST_BIN=/work/h58b/build2/tests" _BACKTRACE_TRIPLES "/work/h58b/cmake/m513.cmake;60;add_test;/work/h58b/toolchain/lib/tests/CMakeLists.txt;1;m513_e2e_cases;/work/h58b/toolchain/lib/tests/CMakeLists.txt;0;")
add_test([=[qlib513s.e2e.inputs_outputs]=] "bash" "/work/h58b/tools/e2e/run_case.sh" "/work/h58b/build2/bin/qlib513s" "/work/h58b/toolchain/lib/tests/cases/inputs_outputs")
set_tests_properties([=[qlib513s.e2e.inputs_outputs]=] PROPERTIES  ENVIRONMENT "M513_TEST_BIN=/work/h58b/build2/tests" _BACKTRACE_TRIPLES "/work/h58b/cmake/m513.cmake;60;add_test;/work/h58b/toolchain/lib/tests/CMakeLists.txt;1;m513_e2e_cases;/work/h58b/toolchain/lib/tests/CMakeLists.txt;0;")
add_test([=[qlib513s.e2e.updates]=] "bash" "/work/h58b/tools/e2e/run_case.sh" "/work/h58b/build2/bin/qlib513s" "/work/h58b/toolchain/lib/tests/cases/updates")
set_tests_properties([=[qlib513s.e2e.updates]=] PROPERTIES  ENVIRONMENT "M513_TEST_BIN=/work/h58b/build2/tests" _BACKTRACE_TRIPLES "/work/h58b/cmake/m513.cmake;60;add_test;/work/h58b/toolchain/lib/tests/CMakeLists.txt;1;m513_e2e_cases;/work/h58b/toolchain/lib/tests/CMakeLists.txt;0;")
add_test([=[e2e_harness.e2e.qlib_backup_through_link]=] "bash" "/work/h58b/tools/e2e/run_case.sh" "/work/h58b/build2/tests/e2e_harness" "/work/h58b/toolchain/lib/tests/harness_cases/qlib_backup_through_link")
set_tests_properties([=[e2e_harness.e2e.qlib_backup_through_link]=] PROPERTIES  ENVIRONMENT "M513_TEST_BIN=/work/h58b/build2/tests" _BACKTRACE_TRIPLES "/work/h58b/cmake/m513.cmake;60;add_test;/work/h58b/toolchain/lib/tests/CMakeLists.txt;4;m513_e2e_cases;/work/h58b/toolchain/lib/tests/CMakeLists.txt;0;")
add_test([=[e2e_harness.e2e.qlib_extractions_one_open]=] "bash" "/work/h58b/tools/e2e/run_case.sh" "/work/h58b/build2/tests/e2e_harness" "/work/h58b/toolchain/lib/tests/harness_cases/qlib_extractions_one_open")
set_tests_properties([=[e2e_harness.e2e.qlib_extractions_one_open]=] PROPERTIES  ENVIRONMENT "M513_TEST_BIN=/work/h58b/build2/tests" _BACKTRACE_TRIPLES "/work/h58b/cmake/m513.cmake;60;add_test;/work/h58b/toolchain/lib/tests/CMakeLists.txt;4;m513_e2e_cases;/work/h58b/toolchain/lib/tests/CMakeLists.txt;0;")
add_test([=[e2e_harness.e2e.qlib_fifo_object]=] "bash" "/work/h58b/tools/e2e/run_case.sh" "/work/h58b/build2/tests/e2e_harness" "/work/h58b/toolchain/lib/tests/harness_cases/qlib_fifo_object")
set_tests_properties([=[e2e_harness.e2e.qlib_fifo_object]=] PROPERTIES  ENVIRONMENT "M513_TEST_BIN=/work/h58b/build2/tests" _BACKTRACE_TRIPLES "/work/h58b/cmake/m513.cmake;60;add_test;/work/h58b/toolchain/lib/tests/CMakeLists.txt;4;m513_e2e_cases;/work/h58b/toolchain/lib/tests/CMakeLists.txt;0;")
add_test([=[qlib.limits_check]=] "bash" "/work/h58b/toolchain/lib/tests/limits_check.sh" "/work/h58b/build2" "OFF")
set_tests_properties([=[qlib.limits_check]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/h58b/toolchain/lib/tests/CMakeLists.txt;14;add_test;/work/h58b/toolchain/lib/tests/CMakeLists.txt;0;")
