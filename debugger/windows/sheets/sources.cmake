# The debugger's break and memory-map sheets: models without Qt in
# m513_debug_windows, their views in m513_debug_windows_qt, registered
# with the module's one dialog runner.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/breaks/break_detail.cpp
  ${CMAKE_CURRENT_LIST_DIR}/breaks/break_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/breaks/break_pages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/breaks/break_sheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/breaks/break_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/breaks/break_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/breaks/emu_code_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/breaks/emu_data_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/breaks/emu_detail.cpp
  ${CMAKE_CURRENT_LIST_DIR}/breaks/event_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/breaks/kernel_pages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/maps/add_map.cpp
  ${CMAKE_CURRENT_LIST_DIR}/maps/guarded_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/maps/map_sheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/maps/map_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rtos/object_detail_dialog.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE ${CMAKE_CURRENT_LIST_DIR}/qt/sheet_views.cpp)
endif()
