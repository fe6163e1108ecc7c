# The multi-selection tree and the variable tree the watch, local and
# symbol windows stand on: models in m513_debug_windows, the Qt tree view
# in m513_debug_windows_qt.
