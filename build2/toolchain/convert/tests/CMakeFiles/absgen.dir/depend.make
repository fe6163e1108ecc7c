# Empty dependencies file for absgen.
# This may be replaced when dependencies are built.
