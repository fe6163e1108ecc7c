# Empty dependencies file for m513_target_layer.
# This may be replaced when dependencies are built.
