# Empty dependencies file for cc_core.
# This may be replaced when dependencies are built.
