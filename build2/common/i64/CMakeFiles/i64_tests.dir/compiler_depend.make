# Empty compiler generated dependencies file for i64_tests.
# This may be replaced when dependencies are built.
