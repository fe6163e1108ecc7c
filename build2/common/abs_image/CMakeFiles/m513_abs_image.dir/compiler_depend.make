# Empty compiler generated dependencies file for m513_abs_image.
# This may be replaced when dependencies are built.
