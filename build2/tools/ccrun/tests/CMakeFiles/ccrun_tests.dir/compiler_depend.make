# Empty compiler generated dependencies file for ccrun_tests.
# This may be replaced when dependencies are built.
