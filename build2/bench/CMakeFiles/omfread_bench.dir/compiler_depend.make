# Empty compiler generated dependencies file for omfread_bench.
# This may be replaced when dependencies are built.
