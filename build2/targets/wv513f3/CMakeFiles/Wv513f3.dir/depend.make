# Empty dependencies file for Wv513f3.
# This may be replaced when dependencies are built.
