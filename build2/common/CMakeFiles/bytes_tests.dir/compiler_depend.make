# Empty compiler generated dependencies file for bytes_tests.
# This may be replaced when dependencies are built.
