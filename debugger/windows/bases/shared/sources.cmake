target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/clipboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_output.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/window_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt/qt_clipboard.cpp)
endif()
