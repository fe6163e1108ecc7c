# Empty dependencies file for options_tests.
# This may be replaced when dependencies are built.
