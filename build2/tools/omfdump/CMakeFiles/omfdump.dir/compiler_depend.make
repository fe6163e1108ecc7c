# Empty compiler generated dependencies file for omfdump.
# This may be replaced when dependencies are built.
