# Empty dependencies file for dbl_core_tests.
# This may be replaced when dependencies are built.
