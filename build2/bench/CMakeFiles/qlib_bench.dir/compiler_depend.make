# Empty compiler generated dependencies file for qlib_bench.
# This may be replaced when dependencies are built.
