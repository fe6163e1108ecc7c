# Empty dependencies file for stbycheck_damage_tests.
# This may be replaced when dependencies are built.
