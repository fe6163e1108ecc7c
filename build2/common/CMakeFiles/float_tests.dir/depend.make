# Empty dependencies file for float_tests.
# This may be replaced when dependencies are built.
