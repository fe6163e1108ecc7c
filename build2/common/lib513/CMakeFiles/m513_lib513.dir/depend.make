# Empty dependencies file for m513_lib513.
# This may be replaced when dependencies are built.
