# The emulator's analysis set-up: the event, sequencer and performance
# sheets, the event condition and transition dialogs and the event hit
# window; models without Qt in m513_debug_windows, their views in
# m513_debug_windows_qt, registered with the module's dialog runner.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/analysis_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/analysis_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/conditions/condition_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/event-hit/event_hit_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/events/event_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/performance/performance_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sequencer/adapter_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sequencer/probe_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sequencer/transition_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trace/adapter_trigger_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trace/delay_pages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trace/filter_pages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trace/setting_pages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trace/trace_common.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trace/trace_sheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trace/trace_templates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trace/trace_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trace/trigger_pages.cpp)
if(M513_HAVE_GUI)
  target_sources(m513_debug_windows_qt PRIVATE ${CMAKE_CURRENT_LIST_DIR}/qt/analysis_views.cpp
                                               ${CMAKE_CURRENT_LIST_DIR}/qt/analysis_pictures.cpp)
endif()
