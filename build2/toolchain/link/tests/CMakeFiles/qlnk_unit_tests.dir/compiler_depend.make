# Empty compiler generated dependencies file for qlnk_unit_tests.
# This may be replaced when dependencies are built.
