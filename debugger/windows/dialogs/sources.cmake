# The debugger's edit, file and view dialogs: each a model without Qt in
# m513_debug_windows (tested without a display) and, in a build with the
# GUI, a view over ui::qt::Dialog in m513_debug_windows_qt, registered with
# the module's one dialog runner.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/base/controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/base/debug_sheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/base/dialog_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/base/resize_rule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/base/templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/registration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/property/property_sheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/property/property_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bookmarks/bookmark_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bookmarks/bookmark_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memory/memory_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memory/memory_sheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memory/memory_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/landed/landed_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/landed/landed_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/variables/variable_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/variables/variable_requests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/variables/variable_templates.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/qt/binding.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt/bookmark_views.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt/dialog_view.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt/file_views.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt/landed_views.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt/memory_views.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt/modeless_views.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt/property_views.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt/sheet_view.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt/variable_views.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt/views.cpp)
endif()
