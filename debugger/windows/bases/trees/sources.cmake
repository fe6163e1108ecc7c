# The multi-selection tree and the variable tree the watch, local and
# symbol windows stand on: models in m513_debug_windows, the Qt tree view
# in m513_debug_windows_qt.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tree_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/multi_sel_tree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/var_tree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/var_tree_commands.cpp)
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/engine_var_source.cpp
  ${CMAKE_CURRENT_LIST_DIR}/session_host.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tree_doc_commands.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/tree_images.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt/tree_widget.cpp)
endif()
