# Empty dependencies file for Wv513f3_planted.
# This may be replaced when dependencies are built.
