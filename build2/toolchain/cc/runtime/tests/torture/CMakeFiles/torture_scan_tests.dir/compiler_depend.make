# Empty compiler generated dependencies file for torture_scan_tests.
# This may be replaced when dependencies are built.
