# Empty compiler generated dependencies file for wvdi_gen.
# This may be replaced when dependencies are built.
