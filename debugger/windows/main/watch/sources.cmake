# The watch window: its model in m513_debug_windows, its Qt view in
# m513_debug_windows_qt. The Qt views of the local and symbol windows
# are made here too: they are the same tree widget.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/watch_tree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/watch_doc.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/tree_windows.cpp)
endif()
