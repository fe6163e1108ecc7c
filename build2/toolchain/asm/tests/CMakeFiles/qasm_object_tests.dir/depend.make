# Empty dependencies file for qasm_object_tests.
# This may be replaced when dependencies are built.
