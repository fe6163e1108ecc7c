# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for data_qasm513_opt.
