# Empty compiler generated dependencies file for cc_tests.
# This may be replaced when dependencies are built.
