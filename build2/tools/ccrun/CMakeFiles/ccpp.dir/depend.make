# Empty dependencies file for ccpp.
# This may be replaced when dependencies are built.
