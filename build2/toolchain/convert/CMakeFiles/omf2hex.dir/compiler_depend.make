# Empty compiler generated dependencies file for omf2hex.
# This may be replaced when dependencies are built.
