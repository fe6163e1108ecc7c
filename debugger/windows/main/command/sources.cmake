target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/output_buffer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_doc.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/command_view.cpp)
endif()
