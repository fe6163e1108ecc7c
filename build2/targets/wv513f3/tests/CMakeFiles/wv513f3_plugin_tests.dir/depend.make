# Empty dependencies file for wv513f3_plugin_tests.
# This may be replaced when dependencies are built.
