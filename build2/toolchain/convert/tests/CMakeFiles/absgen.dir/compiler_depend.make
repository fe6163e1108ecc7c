# Empty compiler generated dependencies file for absgen.
# This may be replaced when dependencies are built.
