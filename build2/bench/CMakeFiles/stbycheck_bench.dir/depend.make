# Empty dependencies file for stbycheck_bench.
# This may be replaced when dependencies are built.
