# Empty custom commands generated dependencies file for run_loop_program.
# This may be replaced when dependencies are built.
