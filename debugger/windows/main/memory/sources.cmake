# The memory window: its model in m513_debug_windows, its Qt view in
# m513_debug_windows_qt.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/memory_units.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memory_cache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memory_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memory_doc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memory_target_live.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/memory_view_qt.cpp)
endif()
