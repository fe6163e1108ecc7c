# Empty dependencies file for wv513f3_engine_tests.
# This may be replaced when dependencies are built.
