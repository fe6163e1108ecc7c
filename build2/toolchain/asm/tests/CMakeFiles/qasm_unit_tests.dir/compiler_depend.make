# Empty compiler generated dependencies file for qasm_unit_tests.
# This may be replaced when dependencies are built.
