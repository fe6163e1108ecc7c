# Empty dependencies file for srec2bin.
# This may be replaced when dependencies are built.
