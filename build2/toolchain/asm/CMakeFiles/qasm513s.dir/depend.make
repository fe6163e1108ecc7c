# Empty dependencies file for qasm513s.
# This may be replaced when dependencies are built.
