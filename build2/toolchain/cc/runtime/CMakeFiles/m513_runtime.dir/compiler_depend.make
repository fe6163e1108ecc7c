# Empty custom commands generated dependencies file for m513_runtime.
# This may be replaced when dependencies are built.
