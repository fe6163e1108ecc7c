# Empty compiler generated dependencies file for run_loop_bench.
# This may be replaced when dependencies are built.
