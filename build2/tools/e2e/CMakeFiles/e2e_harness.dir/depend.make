# Empty dependencies file for e2e_harness.
# This may be replaced when dependencies are built.
