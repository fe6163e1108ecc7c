# Empty compiler generated dependencies file for cc_bench_gen.
# This may be replaced when dependencies are built.
