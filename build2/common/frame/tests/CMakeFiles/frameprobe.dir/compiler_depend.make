# Empty compiler generated dependencies file for frameprobe.
# This may be replaced when dependencies are built.
