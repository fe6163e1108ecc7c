# Empty compiler generated dependencies file for wv513f3_engine.
# This may be replaced when dependencies are built.
