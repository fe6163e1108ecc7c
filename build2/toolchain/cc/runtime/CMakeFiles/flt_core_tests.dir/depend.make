# Empty dependencies file for flt_core_tests.
# This may be replaced when dependencies are built.
