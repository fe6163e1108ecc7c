# The RAM-checker window: its log and lines in m513_debug_windows, its Qt
# view in m513_debug_windows_qt.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ramcheck_records.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ramcheck_doc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ramcheck_display.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ramcheck_kind.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ramcheck_live_port.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE ${CMAKE_CURRENT_LIST_DIR}/qt/ramcheck_view.cpp)
endif()
