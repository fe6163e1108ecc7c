# Empty dependencies file for wv513_module_parts.
# This may be replaced when dependencies are built.
