# Empty dependencies file for ccores.
# This may be replaced when dependencies are built.
