# CMake generated Testfile for 
# Source directory: /work/h58b
# Build directory: /work/h58b/build2
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[demo.examples]=] "sh" "/work/h58b/examples/demo.sh")
set_tests_properties([=[demo.examples]=] PROPERTIES  ENVIRONMENT "BUILD=/work/h58b/build2;DEMO_WORK=/work/h58b/build2/demo_test" _BACKTRACE_TRIPLES "/work/h58b/CMakeLists.txt;64;add_test;/work/h58b/CMakeLists.txt;0;")
add_test([=[demo.example_project]=] "bash" "/work/h58b/examples/tests/example_test.sh" "/work/h58b/build2")
set_tests_properties([=[demo.example_project]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/h58b/CMakeLists.txt;68;add_test;/work/h58b/CMakeLists.txt;0;")
add_test([=[install.layout]=] "bash" "/work/h58b/tests/install_layout.sh" "/work/h58b/build2")
set_tests_properties([=[install.layout]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/h58b/CMakeLists.txt;70;add_test;/work/h58b/CMakeLists.txt;0;")
add_test([=[tests.stable_names]=] "bash" "/work/h58b/tests/test_names.sh" "/work/h58b/build2")
set_tests_properties([=[tests.stable_names]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/h58b/CMakeLists.txt;74;add_test;/work/h58b/CMakeLists.txt;0;")
subdirs("platform")
subdirs("common")
subdirs("tests/omf_builder")
subdirs("targets")
subdirs("tools")
subdirs("lib")
subdirs("toolchain")
subdirs("tests/console_tools")
subdirs("docs")
subdirs("bench")
