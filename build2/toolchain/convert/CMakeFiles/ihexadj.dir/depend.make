# Empty dependencies file for ihexadj.
# This may be replaced when dependencies are built.
