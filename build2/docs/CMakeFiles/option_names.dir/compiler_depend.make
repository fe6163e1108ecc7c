# Empty compiler generated dependencies file for option_names.
# This may be replaced when dependencies are built.
