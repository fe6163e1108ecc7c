# CMake generated Testfile for 
# Source directory: /work/h58b/docs
# Build directory: /work/h58b/build2/docs
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[docs.guide_options]=] "bash" "/work/h58b/docs/tests/guide_test.sh" "/work/h58b/docs/guide.md" "/work/h58b/build2/tests/option_names")
set_tests_properties([=[docs.guide_options]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/h58b/docs/CMakeLists.txt;7;add_test;/work/h58b/docs/CMakeLists.txt;0;")
add_test([=[docs.guide_commands]=] "bash" "/work/h58b/docs/tests/commands_test.sh" "/work/h58b/build2" "/work/h58b" "/work/h58b/docs/guide.md" "examples")
set_tests_properties([=[docs.guide_commands]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/h58b/docs/CMakeLists.txt;11;add_test;/work/h58b/docs/CMakeLists.txt;0;")
add_test([=[docs.readme_commands]=] "bash" "/work/h58b/docs/tests/commands_test.sh" "/work/h58b/build2" "/work/h58b" "/work/h58b/README.md" ".")
set_tests_properties([=[docs.readme_commands]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/h58b/docs/CMakeLists.txt;14;add_test;/work/h58b/docs/CMakeLists.txt;0;")
add_test([=[docs.quickfix]=] "bash" "/work/h58b/docs/tests/quickfix_test.sh" "/work/h58b")
set_tests_properties([=[docs.quickfix]=] PROPERTIES  SKIP_RETURN_CODE "77" _BACKTRACE_TRIPLES "/work/h58b/docs/CMakeLists.txt;19;add_test;/work/h58b/docs/CMakeLists.txt;0;")
