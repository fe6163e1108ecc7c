# Empty custom commands generated dependencies file for cc_message_files.
# This may be replaced when dependencies are built.
