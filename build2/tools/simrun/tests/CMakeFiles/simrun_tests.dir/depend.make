# Empty dependencies file for simrun_tests.
# This may be replaced when dependencies are built.
