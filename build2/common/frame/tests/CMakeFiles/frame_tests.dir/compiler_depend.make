# Empty compiler generated dependencies file for frame_tests.
# This may be replaced when dependencies are built.
