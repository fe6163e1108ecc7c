# Empty compiler generated dependencies file for m513_omf_builder.
# This may be replaced when dependencies are built.
