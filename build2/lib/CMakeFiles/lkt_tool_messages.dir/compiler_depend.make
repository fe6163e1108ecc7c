# Empty custom commands generated dependencies file for lkt_tool_messages.
# This may be replaced when dependencies are built.
