# Empty compiler generated dependencies file for omf_damage_tests.
# This may be replaced when dependencies are built.
