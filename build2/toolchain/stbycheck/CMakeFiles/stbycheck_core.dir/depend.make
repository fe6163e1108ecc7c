# Empty dependencies file for stbycheck_core.
# This may be replaced when dependencies are built.
