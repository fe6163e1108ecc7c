# The trace window: its model in m513_debug_windows, its Qt view in
# m513_debug_windows_qt.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/trace_engine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trace_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trace_doc.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/trace_widget.cpp)
endif()
