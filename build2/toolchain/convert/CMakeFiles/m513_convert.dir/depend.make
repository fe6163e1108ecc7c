# Empty dependencies file for m513_convert.
# This may be replaced when dependencies are built.
