# Empty dependencies file for console_tool_tests.
# This may be replaced when dependencies are built.
