# The symbol window: its model in m513_debug_windows; its Qt view is the
# tree widget the watch window's folder registers.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/symbol_tree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_symbols.cpp
  ${CMAKE_CURRENT_LIST_DIR}/symbol_doc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/symbol_properties.cpp)
