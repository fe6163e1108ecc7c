# Empty compiler generated dependencies file for cc_catalogue_text.
# This may be replaced when dependencies are built.
