# Empty dependencies file for qlib513s.
# This may be replaced when dependencies are built.
