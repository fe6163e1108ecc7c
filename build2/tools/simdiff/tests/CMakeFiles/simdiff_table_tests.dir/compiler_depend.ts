# CMAKE generated file: DO NOT EDIT!
# Timestamp file for compiler generated dependencies management for simdiff_table_tests.
