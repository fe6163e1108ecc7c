# Empty compiler generated dependencies file for omf2srec.
# This may be replaced when dependencies are built.
