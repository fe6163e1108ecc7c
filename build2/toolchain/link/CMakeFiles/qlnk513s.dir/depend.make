# Empty dependencies file for qlnk513s.
# This may be replaced when dependencies are built.
