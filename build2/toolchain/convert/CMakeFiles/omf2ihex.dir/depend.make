# Empty dependencies file for omf2ihex.
# This may be replaced when dependencies are built.
