# CMAKE generated file: DO NOT EDIT!
# Timestamp file for compiler generated dependencies management for dbl_core_tests.
