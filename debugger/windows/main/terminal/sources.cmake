target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/terminal_doc.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/terminal_view.cpp)
endif()
