# Empty compiler generated dependencies file for sim_mix_bench.
# This may be replaced when dependencies are built.
