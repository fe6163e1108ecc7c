# Empty compiler generated dependencies file for m513_wvdi_callers.
# This may be replaced when dependencies are built.
