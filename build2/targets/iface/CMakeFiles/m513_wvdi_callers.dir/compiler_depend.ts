# CMAKE generated file: DO NOT EDIT!
# Timestamp file for compiler generated dependencies management for m513_wvdi_callers.
