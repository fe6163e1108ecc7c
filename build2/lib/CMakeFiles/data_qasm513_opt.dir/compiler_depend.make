# Empty custom commands generated dependencies file for data_qasm513_opt.
# This may be replaced when dependencies are built.
