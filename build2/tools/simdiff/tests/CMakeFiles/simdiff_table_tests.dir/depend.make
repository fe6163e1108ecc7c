# Empty dependencies file for simdiff_table_tests.
# This may be replaced when dependencies are built.
