# The real-time memory window: its model in m513_debug_windows, its Qt
# view in m513_debug_windows_qt.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/rmem_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rmem_doc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rmem_follow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rmem_source_live.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rmem_text.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE ${CMAKE_CURRENT_LIST_DIR}/qt/rmem_view_qt.cpp)
endif()
