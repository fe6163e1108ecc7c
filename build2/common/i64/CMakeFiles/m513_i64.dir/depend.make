# Empty dependencies file for m513_i64.
# This may be replaced when dependencies are built.
