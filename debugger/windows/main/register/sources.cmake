# The register window: its model in m513_debug_windows, its Qt view in
# m513_debug_windows_qt.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/register_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register_doc.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/register_widget.cpp)
endif()
