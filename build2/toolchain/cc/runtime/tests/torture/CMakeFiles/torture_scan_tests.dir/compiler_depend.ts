# CMAKE generated file: DO NOT EDIT!
# Timestamp file for compiler generated dependencies management for torture_scan_tests.
