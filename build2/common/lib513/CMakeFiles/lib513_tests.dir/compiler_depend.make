# Empty compiler generated dependencies file for lib513_tests.
# This may be replaced when dependencies are built.
