# Empty compiler generated dependencies file for srecadj.
# This may be replaced when dependencies are built.
