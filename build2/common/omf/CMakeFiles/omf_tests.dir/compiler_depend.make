# Empty compiler generated dependencies file for omf_tests.
# This may be replaced when dependencies are built.
