# Empty dependencies file for simdiff.
# This may be replaced when dependencies are built.
