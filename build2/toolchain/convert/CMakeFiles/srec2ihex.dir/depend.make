# Empty dependencies file for srec2ihex.
# This may be replaced when dependencies are built.
