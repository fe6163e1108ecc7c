# Empty compiler generated dependencies file for torture_scan.
# This may be replaced when dependencies are built.
