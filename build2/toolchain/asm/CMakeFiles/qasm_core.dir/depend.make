# Empty dependencies file for qasm_core.
# This may be replaced when dependencies are built.
