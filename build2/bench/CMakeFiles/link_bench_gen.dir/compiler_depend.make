# Empty compiler generated dependencies file for link_bench_gen.
# This may be replaced when dependencies are built.
