# CMake generated Testfile for 
# Source directory: /work/h58b/tools/e2e
# Build directory: /work/h58b/build2/tools/e2e
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[e2e.runner.before]=] "bash" "/work/h58b/tools/e2e/tests/expect_failure.sh" "/work/h58b/tools/e2e/run_case.sh" "/work/h58b/build2/bin/qasm513s" "/work/h58b/tools/e2e/tests/before")
set_tests_properties([=[e2e.runner.before]=] PROPERTIES  ENVIRONMENT "M513_TEST_BIN=/work/h58b/build2/tests" _BACKTRACE_TRIPLES "/work/h58b/tools/e2e/CMakeLists.txt;18;add_test;/work/h58b/tools/e2e/CMakeLists.txt;0;")
add_test([=[e2e.runner.bytes]=] "bash" "/work/h58b/tools/e2e/tests/expect_failure.sh" "/work/h58b/tools/e2e/run_case.sh" "/work/h58b/build2/bin/qasm513s" "/work/h58b/tools/e2e/tests/bytes")
set_tests_properties([=[e2e.runner.bytes]=] PROPERTIES  ENVIRONMENT "M513_TEST_BIN=/work/h58b/build2/tests" _BACKTRACE_TRIPLES "/work/h58b/tools/e2e/CMakeLists.txt;18;add_test;/work/h58b/tools/e2e/CMakeLists.txt;0;")
add_test([=[e2e.runner.c_notes]=] "bash" "/work/h58b/tools/e2e/tests/expect_failure.sh" "/work/h58b/tools/e2e/run_case.sh" "/work/h58b/build2/bin/qasm513s" "/work/h58b/tools/e2e/tests/c_notes")
set_tests_properties([=[e2e.runner.c_notes]=] PROPERTIES  ENVIRONMENT "M513_TEST_BIN=/work/h58b/build2/tests" _BACKTRACE_TRIPLES "/work/h58b/tools/e2e/CMakeLists.txt;18;add_test;/work/h58b/tools/e2e/CMakeLists.txt;0;")
add_test([=[e2e.runner.c_notes_malformed]=] "bash" "/work/h58b/tools/e2e/tests/expect_failure.sh" "/work/h58b/tools/e2e/run_case.sh" "/work/h58b/build2/bin/qasm513s" "/work/h58b/tools/e2e/tests/c_notes_malformed")
set_tests_properties([=[e2e.runner.c_notes_malformed]=] PROPERTIES  ENVIRONMENT "M513_TEST_BIN=/work/h58b/build2/tests" _BACKTRACE_TRIPLES "/work/h58b/tools/e2e/CMakeLists.txt;18;add_test;/work/h58b/tools/e2e/CMakeLists.txt;0;")
add_test([=[e2e.runner.fixups]=] "bash" "/work/h58b/tools/e2e/tests/expect_failure.sh" "/work/h58b/tools/e2e/run_case.sh" "/work/h58b/build2/bin/qasm513s" "/work/h58b/tools/e2e/tests/fixups")
set_tests_properties([=[e2e.runner.fixups]=] PROPERTIES  ENVIRONMENT "M513_TEST_BIN=/work/h58b/build2/tests" _BACKTRACE_TRIPLES "/work/h58b/tools/e2e/CMakeLists.txt;18;add_test;/work/h58b/tools/e2e/CMakeLists.txt;0;")
add_test([=[e2e.runner.malformed]=] "bash" "/work/h58b/tools/e2e/tests/expect_failure.sh" "/work/h58b/tools/e2e/run_case.sh" "/work/h58b/build2/bin/qasm513s" "/work/h58b/tools/e2e/tests/malformed")
set_tests_properties([=[e2e.runner.malformed]=] PROPERTIES  ENVIRONMENT "M513_TEST_BIN=/work/h58b/build2/tests" _BACKTRACE_TRIPLES "/work/h58b/tools/e2e/CMakeLists.txt;18;add_test;/work/h58b/tools/e2e/CMakeLists.txt;0;")
add_test([=[e2e.runner.messages]=] "bash" "/work/h58b/tools/e2e/tests/expect_failure.sh" "/work/h58b/tools/e2e/run_case.sh" "/work/h58b/build2/bin/qasm513s" "/work/h58b/tools/e2e/tests/messages")
set_tests_properties([=[e2e.runner.messages]=] PROPERTIES  ENVIRONMENT "M513_TEST_BIN=/work/h58b/build2/tests" _BACKTRACE_TRIPLES "/work/h58b/tools/e2e/CMakeLists.txt;18;add_test;/work/h58b/tools/e2e/CMakeLists.txt;0;")
add_test([=[e2e.runner.output]=] "bash" "/work/h58b/tools/e2e/tests/expect_failure.sh" "/work/h58b/tools/e2e/run_case.sh" "/work/h58b/build2/bin/qasm513s" "/work/h58b/tools/e2e/tests/output")
set_tests_properties([=[e2e.runner.output]=] PROPERTIES  ENVIRONMENT "M513_TEST_BIN=/work/h58b/build2/tests" _BACKTRACE_TRIPLES "/work/h58b/tools/e2e/CMakeLists.txt;18;add_test;/work/h58b/tools/e2e/CMakeLists.txt;0;")
add_test([=[e2e.runner.runs]=] "bash" "/work/h58b/tools/e2e/tests/expect_failure.sh" "/work/h58b/tools/e2e/run_case.sh" "/work/h58b/build2/bin/qasm513s" "/work/h58b/tools/e2e/tests/runs")
set_tests_properties([=[e2e.runner.runs]=] PROPERTIES  ENVIRONMENT "M513_TEST_BIN=/work/h58b/build2/tests" _BACKTRACE_TRIPLES "/work/h58b/tools/e2e/CMakeLists.txt;18;add_test;/work/h58b/tools/e2e/CMakeLists.txt;0;")
add_test([=[e2e.runner.stderr]=] "bash" "/work/h58b/tools/e2e/tests/expect_failure.sh" "/work/h58b/tools/e2e/run_case.sh" "/work/h58b/build2/bin/qasm513s" "/work/h58b/tools/e2e/tests/stderr")
set_tests_properties([=[e2e.runner.stderr]=] PROPERTIES  ENVIRONMENT "M513_TEST_BIN=/work/h58b/build2/tests" _BACKTRACE_TRIPLES "/work/h58b/tools/e2e/CMakeLists.txt;18;add_test;/work/h58b/tools/e2e/CMakeLists.txt;0;")
