# The disasm window: its model in m513_debug_windows, its Qt view in
# m513_debug_windows_qt.
