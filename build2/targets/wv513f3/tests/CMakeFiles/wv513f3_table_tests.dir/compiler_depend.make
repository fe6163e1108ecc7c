# Empty compiler generated dependencies file for wv513f3_table_tests.
# This may be replaced when dependencies are built.
