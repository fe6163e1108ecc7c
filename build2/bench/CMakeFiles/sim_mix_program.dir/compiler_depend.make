# Empty custom commands generated dependencies file for sim_mix_program.
# This may be replaced when dependencies are built.
