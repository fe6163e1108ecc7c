# Empty custom commands generated dependencies file for asm513_messages.
# This may be replaced when dependencies are built.
