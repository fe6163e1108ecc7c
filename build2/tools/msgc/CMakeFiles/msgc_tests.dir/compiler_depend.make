# Empty compiler generated dependencies file for msgc_tests.
# This may be replaced when dependencies are built.
