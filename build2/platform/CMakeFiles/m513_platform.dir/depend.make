# Empty dependencies file for m513_platform.
# This may be replaced when dependencies are built.
