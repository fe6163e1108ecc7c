# Empty dependencies file for omfdump_tests.
# This may be replaced when dependencies are built.
