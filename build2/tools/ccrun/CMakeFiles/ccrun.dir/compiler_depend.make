# Empty compiler generated dependencies file for ccrun.
# This may be replaced when dependencies are built.
