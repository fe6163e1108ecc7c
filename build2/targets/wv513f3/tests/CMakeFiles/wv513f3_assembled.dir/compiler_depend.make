# Empty custom commands generated dependencies file for wv513f3_assembled.
# This may be replaced when dependencies are built.
