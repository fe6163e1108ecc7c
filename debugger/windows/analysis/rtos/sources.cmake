# The real-time kernel's object window: its model in m513_debug_windows,
# its Qt view in m513_debug_windows_qt.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/object_doc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/object_texts.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE ${CMAKE_CURRENT_LIST_DIR}/qt/object_widget.cpp)
endif()
