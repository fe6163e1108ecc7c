# Empty dependencies file for wv513f1_tests.
# This may be replaced when dependencies are built.
