# Empty custom commands generated dependencies file for m513_rt_headers.
# This may be replaced when dependencies are built.
