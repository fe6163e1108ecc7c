# Empty dependencies file for qlnk_tool_tests.
# This may be replaced when dependencies are built.
