# Empty dependencies file for m513_ccrun.
# This may be replaced when dependencies are built.
