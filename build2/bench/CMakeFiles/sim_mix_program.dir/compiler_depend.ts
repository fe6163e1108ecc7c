# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for sim_mix_program.
