# The disasm window: its model in m513_debug_windows, its Qt view in
# m513_debug_windows_qt.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/disasm_steps.cpp)
