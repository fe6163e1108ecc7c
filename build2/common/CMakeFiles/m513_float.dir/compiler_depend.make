# Empty compiler generated dependencies file for m513_float.
# This may be replaced when dependencies are built.
