# Empty compiler generated dependencies file for m513_image_records.
# This may be replaced when dependencies are built.
