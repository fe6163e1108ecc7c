# Empty dependencies file for ihex2srec.
# This may be replaced when dependencies are built.
