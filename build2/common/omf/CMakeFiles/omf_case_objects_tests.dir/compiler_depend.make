# Empty compiler generated dependencies file for omf_case_objects_tests.
# This may be replaced when dependencies are built.
