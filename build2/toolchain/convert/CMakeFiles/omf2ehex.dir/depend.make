# Empty dependencies file for omf2ehex.
# This may be replaced when dependencies are built.
