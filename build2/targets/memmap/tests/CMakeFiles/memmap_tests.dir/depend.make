# Empty dependencies file for memmap_tests.
# This may be replaced when dependencies are built.
