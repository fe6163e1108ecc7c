# Empty dependencies file for Wv513f1.
# This may be replaced when dependencies are built.
