# Empty compiler generated dependencies file for m513_layer_state_alone.
# This may be replaced when dependencies are built.
