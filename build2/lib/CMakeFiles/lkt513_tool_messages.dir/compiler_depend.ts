# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for lkt513_tool_messages.
