# Empty dependencies file for simrun.
# This may be replaced when dependencies are built.
