# The RAM-checker window's dialogs: models in m513_debug_windows; the
# generic dialog view shows them.
target_sources(m513_debug_windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ramcheck_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ramcheck_templates.cpp)
