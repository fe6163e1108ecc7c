# Empty compiler generated dependencies file for wd513s1_core.
# This may be replaced when dependencies are built.
