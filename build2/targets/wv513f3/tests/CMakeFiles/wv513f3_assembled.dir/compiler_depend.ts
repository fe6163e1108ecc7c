# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for wv513f3_assembled.
