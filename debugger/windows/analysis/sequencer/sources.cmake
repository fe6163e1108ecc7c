# The sequencer window and the sequencer graph window: their models in
# m513_debug_windows, their Qt views in m513_debug_windows_qt.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/seq_tree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seq_doc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seq_graph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seq_graph_doc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seq_source_live.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seq_text.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE ${CMAKE_CURRENT_LIST_DIR}/qt/seq_views.cpp)
endif()
