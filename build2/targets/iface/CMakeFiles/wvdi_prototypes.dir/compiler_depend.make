# Empty custom commands generated dependencies file for wvdi_prototypes.
# This may be replaced when dependencies are built.
