# Empty compiler generated dependencies file for wv513f3_case_source.
# This may be replaced when dependencies are built.
