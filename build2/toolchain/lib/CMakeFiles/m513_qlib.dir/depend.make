# Empty dependencies file for m513_qlib.
# This may be replaced when dependencies are built.
