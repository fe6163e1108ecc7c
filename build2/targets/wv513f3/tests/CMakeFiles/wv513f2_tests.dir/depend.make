# Empty dependencies file for wv513f2_tests.
# This may be replaced when dependencies are built.
