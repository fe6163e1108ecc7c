# The trace search sheet: its pages' models in m513_debug_windows.
target_sources(m513_debug_windows PRIVATE ${CMAKE_CURRENT_LIST_DIR}/trace_search_sheet.cpp)
