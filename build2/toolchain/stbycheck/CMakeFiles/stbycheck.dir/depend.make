# Empty dependencies file for stbycheck.
# This may be replaced when dependencies are built.
