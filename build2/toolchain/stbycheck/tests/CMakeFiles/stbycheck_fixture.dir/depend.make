# Empty dependencies file for stbycheck_fixture.
# This may be replaced when dependencies are built.
