# CMAKE generated file: DO NOT EDIT!
# Timestamp file for compiler generated dependencies management for wd513s1_core_tests.
