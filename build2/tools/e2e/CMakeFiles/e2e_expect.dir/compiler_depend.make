# Empty compiler generated dependencies file for e2e_expect.
# This may be replaced when dependencies are built.
