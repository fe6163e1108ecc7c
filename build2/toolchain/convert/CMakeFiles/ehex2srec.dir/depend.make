# Empty dependencies file for ehex2srec.
# This may be replaced when dependencies are built.
