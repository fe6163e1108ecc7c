# Empty compiler generated dependencies file for Wv513f2.
# This may be replaced when dependencies are built.
