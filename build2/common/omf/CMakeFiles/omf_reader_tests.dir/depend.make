# Empty dependencies file for omf_reader_tests.
# This may be replaced when dependencies are built.
