# Empty compiler generated dependencies file for hex_tool_tests.
# This may be replaced when dependencies are built.
