# Empty compiler generated dependencies file for stby_fixture.
# This may be replaced when dependencies are built.
