# CMake generated Testfile for 
# Source directory: /work/h58b/bench
# Build directory: /work/h58b/build2/bench
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[link_bench.inputs]=] "bash" "/work/h58b/bench/link_bench/gen_test.sh" "/work/h58b/build2/bench/link_bench_gen" "/work/h58b/build2/bin" "/work/h58b/build2/tests/omfdump")
set_tests_properties([=[link_bench.inputs]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/h58b/bench/CMakeLists.txt;23;add_test;/work/h58b/bench/CMakeLists.txt;0;")
add_test([=[sim_mix.runs_to_end]=] "bash" "/work/h58b/bench/sim_mix/mix_runs_test.sh" "/work/h58b/build2/tests/simrun" "/work/h58b/build2/bench/sim_mix/mix.abs")
set_tests_properties([=[sim_mix.runs_to_end]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/h58b/bench/CMakeLists.txt;65;add_test;/work/h58b/bench/CMakeLists.txt;0;")
add_test([=[cc_bench.inputs]=] "bash" "/work/h58b/bench/cc_bench/gen_test.sh" "/work/h58b/build2/bench/cc_bench_gen" "/work/h58b/build2/bin/ccores")
set_tests_properties([=[cc_bench.inputs]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/h58b/bench/CMakeLists.txt;73;add_test;/work/h58b/bench/CMakeLists.txt;0;")
