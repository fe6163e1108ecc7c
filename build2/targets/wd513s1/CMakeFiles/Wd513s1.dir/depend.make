# Empty dependencies file for Wd513s1.
# This may be replaced when dependencies are built.
