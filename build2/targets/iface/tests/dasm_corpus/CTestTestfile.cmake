# CMake generated Testfile for 
# Source directory: /work/h58b/targets/iface/tests/dasm_corpus
# Build directory: /work/h58b/build2/targets/iface/tests/dasm_corpus
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[dasm.golden_corpus]=] "bash" "/work/h58b/targets/iface/tests/dasm_corpus/check_corpus.sh" "/work/h58b/build2" "/work/h58b/targets/iface/tests/dasm_corpus/rqn16.asm" "/work/h58b/targets/iface/tests/dasm_corpus/rqn16f.asm" "/work/h58b/targets/iface/tests/dasm_corpus/rqn16fx.asm" "/work/h58b/targets/iface/tests/dasm_corpus/rqn16l.asm" "/work/h58b/targets/iface/tests/dasm_corpus/rqn16lx.asm")
set_tests_properties([=[dasm.golden_corpus]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/h58b/targets/iface/tests/dasm_corpus/CMakeLists.txt;4;add_test;/work/h58b/targets/iface/tests/dasm_corpus/CMakeLists.txt;0;")
