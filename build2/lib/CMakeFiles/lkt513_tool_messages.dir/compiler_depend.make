# Empty custom commands generated dependencies file for lkt513_tool_messages.
# This may be replaced when dependencies are built.
