# The source window: its model in m513_debug_windows, its Qt view in
# m513_debug_windows_qt.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/source_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/source_bookmarks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/source_doc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/source_coverage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/source_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/source_holder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/source_engine.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/margin_art.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt/source_widget.cpp)
endif()
