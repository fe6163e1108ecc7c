# Empty compiler generated dependencies file for ihex2bin.
# This may be replaced when dependencies are built.
