# Empty dependencies file for srec2ehex.
# This may be replaced when dependencies are built.
