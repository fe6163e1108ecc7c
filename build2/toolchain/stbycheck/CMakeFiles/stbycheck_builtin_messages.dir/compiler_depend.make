# Empty custom commands generated dependencies file for stbycheck_builtin_messages.
# This may be replaced when dependencies are built.
