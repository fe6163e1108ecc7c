# Empty compiler generated dependencies file for m513_frame.
# This may be replaced when dependencies are built.
