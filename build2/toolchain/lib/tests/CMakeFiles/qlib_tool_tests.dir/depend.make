# Empty dependencies file for qlib_tool_tests.
# This may be replaced when dependencies are built.
