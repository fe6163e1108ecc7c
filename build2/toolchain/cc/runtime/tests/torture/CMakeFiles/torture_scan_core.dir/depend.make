# Empty dependencies file for torture_scan_core.
# This may be replaced when dependencies are built.
