# The simulated I/O ports' sheet: its model in m513_debug_windows, its
# registration with the module's dialog runner (from the environment
# sheet's) in m513_debug_windows_qt.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/port_sheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/port_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/port_text.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE ${CMAKE_CURRENT_LIST_DIR}/qt/port_views.cpp)
endif()
