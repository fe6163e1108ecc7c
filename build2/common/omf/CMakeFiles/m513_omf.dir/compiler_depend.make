# Empty compiler generated dependencies file for m513_omf.
# This may be replaced when dependencies are built.
