# Empty compiler generated dependencies file for msgc.
# This may be replaced when dependencies are built.
