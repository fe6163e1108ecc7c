# The command sheet (aliases, debug variables, macros): its model in
# m513_debug_windows, its registration with the module's dialog runner in
# m513_debug_windows_qt.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/command_sheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_text.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE ${CMAKE_CURRENT_LIST_DIR}/qt/command_views.cpp)
endif()
