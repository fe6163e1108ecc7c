# Empty compiler generated dependencies file for m513_memmap.
# This may be replaced when dependencies are built.
