# Empty compiler generated dependencies file for qlnk_core.
# This may be replaced when dependencies are built.
