# The debug-environment sheet and its pages: models without Qt in
# m513_debug_windows, and in a build with the GUI their registration with
# the module's dialog runner in m513_debug_windows_qt.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/access_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/area_pages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/env_pages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/env_sheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/env_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/env_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hardware_pages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/setup_pages.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE ${CMAKE_CURRENT_LIST_DIR}/qt/env_views.cpp)
endif()
