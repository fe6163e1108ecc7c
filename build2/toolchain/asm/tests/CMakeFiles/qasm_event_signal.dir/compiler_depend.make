# Empty compiler generated dependencies file for qasm_event_signal.
# This may be replaced when dependencies are built.
