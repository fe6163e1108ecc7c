# Empty compiler generated dependencies file for convert_tests.
# This may be replaced when dependencies are built.
