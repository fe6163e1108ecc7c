# Empty dependencies file for target_layer_tests.
# This may be replaced when dependencies are built.
