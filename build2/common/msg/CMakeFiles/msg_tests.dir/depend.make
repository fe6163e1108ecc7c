# Empty dependencies file for msg_tests.
# This may be replaced when dependencies are built.
